// The commands that take documents and texts in and out.
#pragma once

class QString;

namespace korvitan {

class TMainForm;

/// Asks for a document and opens it in a new window, which does not stay when nothing could be read.
void OpenMap(TMainForm& form);

/// Runs New Map Without Sequence and then, unless that was cancelled, opens the document in its window.
void OpenCommandLineFile(TMainForm& form, const QString& fileName);

/// Asks for a picture, which the next click places, or a document, whose objects are added at once.
void Place(TMainForm& form);

/// Asks for a text file and shows it, in the window that it already has if there is one.
void OpenText(TMainForm& form);

/// These act on the active window, of either kind.
void Save(TMainForm& form);
void SaveAs(TMainForm& form);
void PrintDocument(TMainForm& form);

} // namespace korvitan
