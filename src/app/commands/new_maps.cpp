/*
 * Makes maps from typed parameters, a sequence file or the clipboard. All three ways fill the
 * shared NewMapParams of the context, then call NewMapBone, which is handed only the surface and a
 * name. Maps without a sequence get their parameters from the dialog and are then moved into
 * place. Maps with one pass through AddSequenceMap, which sets the parameters, and end in
 * ShowWithSites, which finds the sites and refreshes the window.
 */
#include "app/commands/new_maps.h"

#include "app/clipboard_sequence.h"
#include "app/dialogs/new_map_dialog.h"
#include "app/draw_child.h"
#include "app/main_form.h"
#include "drawing/surface/draw_surface.h"
#include "mapmodel/feature_import.h"
#include "mapmodel/map_factory.h"
#include "mapmodel/map_geometry.h"
#include "mapmodel/objects/map_bone.h"
#include "mapmodel/sites.h"
#include "platform/files.h"
#include "platform/prompts.h"
#include "platform/stored_text.h"
#include "platform/wait_cursor.h"
#include "sequence/bases.h"
#include "sequence/sequence_file.h"

#include <QFile>

namespace korvitan {
namespace {

constexpr TPoint kNewCircleCorner{150, 50};
constexpr TPoint kNewLineCorner{50, 200};
constexpr TPoint kSequenceCircleCorner{100, 70};
constexpr TPoint kSequenceLineCorner{50, 250};

/// The length of a linear map from a file, and from the clipboard, in radii of the new-map parameters.
constexpr int kFileMapRadii = 5;
constexpr int kClipboardMapRadii = 4;

/// The height of a new linear map.
constexpr int kLineHeight = 2;

bool AskForNewMap(TMainForm& form, TPoint corner) {
    auto& dialog = form.Reused<TNewMapDlg>();
    dialog.InitDisplay(corner);
    return dialog.ShowModal();
}

/// The factory puts every linear map in one place, from which it is moved with its labels.
void AddMapAt(TDrawChild& window, TPoint corner) {
    TMapBone& map = NewMapBone(window.DrawSurface(), Context().NewMapParams.Name);
    // Moves by a difference, not to a point: from a top-left of (10, 20) to a corner of (50, 200)
    // is a move by (40, 180).
    map.Move(corner - map.Bounds.TopLeft());
    map.Changed(true);
}

/// A new window with a map of the sequence, which has no features or sites yet.
TMapBone& AddSequenceMap(TDrawChild& window, const std::string& name, std::string sequence, MapShape shape,
                         int lineRadii) {
    TNewMapParams& params = Context().NewMapParams;
    // With a radius of 100, a circle is 200 across, a line from a file 500 long and one from the
    // clipboard 400, unless the screen limits are smaller.
    const int diameter = std::min(2 * params.Radius, kMaxScreenDiameter);
    const int length = std::min(lineRadii * params.Radius, kMaxScreenLength);
    params.Shape = shape;
    params.Rect = shape == MapShape::Circular ? TRect::At(kSequenceCircleCorner, diameter, diameter)
                                              : TRect::At(kSequenceLineCorner, length, length);
    // The length must be taken before the sequence is moved into the map below, since a moved-from
    // string has no dependable size.
    params.Size = static_cast<int>(sequence.size());
    ++params.MapCount;

    TMapBone& map = NewMapBone(window.DrawSurface(), name);
    map.Sequence = std::move(sequence);
    return map;
}

void ShowWithSites(TDrawChild& window, TMapBone& map) {
    // The search comes first, so that there are sites to show.
    RunSiteSearch(map);
    ShowEnzymeSites(map, true);
    if (window.MainForm().Pref().ShowSeqView)
        window.ToggleSequencePane();
    window.CurrentMapChanged();
    window.ShowMaps();
}

/// False when there is nothing to make a map of.
bool ReportReading(const SequenceEntry& entry, const QString& fileName) {
    // Tested ahead of the general failure, so that a file that is not text gets its own message.
    // The two length warnings are reached only by usable entries, and the map is still made from
    // what was read.
    if (entry.Result == TReadSeqResult::rsNotText)
        Prompt().Inform(
            QString("\"%1\" is not a text file, so it holds no sequence that could be read.").arg(StripPath(fileName)));
    else if (!entry.IsUsable())
        Prompt().Inform(
            QString("Sorry, an error occurred, file not read. Error=%1.").arg(static_cast<int>(entry.Result)));
    else if (entry.Result == TReadSeqResult::rsInfoTooLong)
        Prompt().Inform("Sequence comments too long and was truncated");
    else if (entry.Result == TReadSeqResult::rsSeqTooLong)
        Prompt().Inform(QString("Sequence too long, only %1bp was read.").arg(kMaxSequenceLength));
    return entry.IsUsable();
}

} // namespace

TDrawChild* NewMapWithoutSequence(TMainForm& form) {
    TNewMapParams& params = Context().NewMapParams;
    // Starts from the defaults, MapCount included, so nothing from an earlier map is proposed.
    // PlaceNewMap keeps the earlier values instead.
    params = {};
    if (!AskForNewMap(form, kNewCircleCorner))
        return nullptr;

    // Created only after the dialog is accepted, so cancelling leaves no empty window. With two
    // children open, the title is NONAME3.
    TDrawChild& window = form.CreateMapWindow("NONAME" + QString::number(form.Children().size() + 1));
    window.DrawSurface().SelectPointerTool();
    // The shape may have been changed in the dialog, so the corner is chosen again here.
    AddMapAt(window, params.Shape == MapShape::Circular ? kNewCircleCorner : kNewLineCorner);
    window.ShowMaps();
    return &window;
}

void PlaceNewMap(TDrawChild& window, TPoint corner) {
    if (!AskForNewMap(window.MainForm(), corner))
        return;
    // The factory makes a line of the rectangle's width along its top.
    const TNewMapParams& params = Context().NewMapParams;
    // A line is checked by its drawn height: a rectangle 300 wide and 300 high counts as 300 by 2.
    const int height = params.Shape == MapShape::Circular ? params.Rect.Height() : kLineHeight;
    if (const QString refusal = MapBoundsRefusal(TRect::At(corner, params.Rect.Width(), height)); !refusal.isEmpty())
        Prompt().Inform(refusal);
    else
        AddMapAt(window, corner);
}

void NewMapFromSequence(TMainForm& form, const QString& fileName) {
    const WaitCursor hourglass;
    const std::filesystem::path path = QFile(fileName).filesystemFileName();
    SequenceEntry entry = ReadSequenceFile(path);
    if (!ReportReading(entry, fileName))
        return;

    const QString name = StripPath(fileName);
    const MapShape shape =
        form.Pref().OnOpenSequence == OpenSequenceAs::Circular ? MapShape::Circular : MapShape::Linear;
    TDrawChild& window = form.CreateMapWindow(name);
    TMapBone& map = AddSequenceMap(window, name.toStdString(), std::move(entry.Sequence), shape, kFileMapRadii);
    // A header of fewer than two characters counts as missing, and the file name as it was passed
    // in stands in for it.
    map.SeqHeader = entry.Header.size() < 2 ? fileName.toStdString() : DecodeStoredText(entry.Header);

    // The file is opened again for its features, when the preference is on and the format has a
    // feature table. If none can be read, the map is still made without them.
    if (form.Pref().ShowFeatures && HasFeatureTable(entry.Format))
        if (const auto features = ReadFeatureTable(path, entry.Format, map.MapSize))
            ImportSequenceFeatures(map, *features);
    ShowWithSites(window, map);
}

void PasteSequenceAsMap(TMainForm& form) {
    // Read before a window is made, so a clipboard without a sequence leaves everything as it was.
    std::string sequence = SequenceFromClipboard();
    if (sequence.empty())
        return;

    TDrawChild& window = form.CreateMapWindow("New Map From Clipboard");
    TMapBone& map = AddSequenceMap(window, "Clipboard Map", std::move(sequence), MapShape::Linear, kClipboardMapRadii);
    // The sequence has been moved into the map by now, so its length comes from MapSize.
    map.SeqHeader = "Map created from text in the clipboard (" + std::to_string(map.MapSize) + ") bp";
    ShowWithSites(window, map);
}

} // namespace korvitan
