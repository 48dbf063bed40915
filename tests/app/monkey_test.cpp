// A long run: KORVITAN_MONKEY_STEPS=100000 KORVITAN_MONKEY_SEED=7 build/sanitize/tests/app_tests
// --gtest_filter='Abuse.*'
#include "app/app_fixture.h"
#include "app/monkey.h"
#include "drawing/surface/document_file.h"
#include "mapmodel/map_host.h"
#include "mapmodel/objects/gene_seg.h"
#include "mapmodel/objects/map_site.h"

namespace korvitan {
namespace {

int Setting(const char* variable, int standard) {
    return qEnvironmentVariableIsSet(variable) ? qEnvironmentVariableIntValue(variable) : standard;
}

void ExpectSoundMaps(const TCustomDrawSurface& surface) {
    for (const TMapBone& map : surface.Objects<TMapBone>()) {
        const auto onMap = [&](int position) { return position >= 0 && position <= map.MapSize; };
        EXPECT_TRUE(!map.HasSequence() || std::ssize(map.Sequence) == map.MapSize);
        for (const TMapSite& site : map.Sites())
            EXPECT_TRUE(onMap(site.Position)) << site.SiteName << " at " << site.Position;
        for (const TGeneSeg& region : map.Regions())
            EXPECT_TRUE(onMap(region.StartPos) && onMap(region.EndPos)) << region.RegionName;
    }
}

/// Where the bytes part, with what each has there, in C notation.
std::string FirstDifference(const QByteArray& a, const QByteArray& b) {
    qsizetype at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at])
        ++at;
    const auto excerpt = [at](const QByteArray& bytes) {
        const QByteArray part = bytes.mid(std::max<qsizetype>(at - 100, 0), 140);
        std::string shown;
        for (const char byte : part)
            shown += std::isprint(static_cast<unsigned char>(byte))
                         ? std::string(1, byte)
                         : QString::asprintf("\\%03o", byte & 0xFF).toStdString();
        return shown;
    };
    return QString("at byte %1 of %2 and %3:\n").arg(at).arg(a.size()).arg(b.size()).toStdString() + excerpt(a) + "\n" +
           excerpt(b);
}

/// Gives the opened drawing what a document does not keep: its selection, the sequence pane, which opens only for a
/// map with a sequence, notes, headers and texts so short that they are stored as their length alone, and the brush
/// style of a white region, which reading makes solid.
void RestoreWhatIsNotStored(const TDrawChild& original, TDrawChild& reopened) {
    const DrawObjectList& objects = original.DrawSurface().ObjectList();
    TCustomDrawSurface& surface = reopened.DrawSurface();
    const auto giveBack = [](const std::string& text, std::string& opened) {
        if (text.size() < kShortestStoredText)
            opened = text;
    };
    for (size_t index = 0; index < objects.size(); ++index) {
        const TDrawObject& object = *objects[index];
        TDrawObject& opened = *surface.ObjectList()[index];
        if (object.Selected())
            surface.Select(opened);
        if (const auto* map = dynamic_cast<const TMapBone*>(&object)) {
            giveBack(map->Notes, dynamic_cast<TMapBone&>(opened).Notes);
            giveBack(map->SeqHeader, dynamic_cast<TMapBone&>(opened).SeqHeader);
        } else if (const auto* site = dynamic_cast<const TMapSite*>(&object)) {
            giveBack(site->SiteText, dynamic_cast<TMapSite&>(opened).SiteText);
        } else if (const auto* region = dynamic_cast<const TGeneSeg*>(&object);
                   region && region->DrawBrush.Color == TColor::clWhite) {
            opened.DrawBrush.Style = region->DrawBrush.Style;
        }
    }
    if (reopened.PaneShown() != original.PaneShown())
        reopened.ToggleSequencePane();
}

/// Opens the saved drawing as Open does, but in a window of its own that is never shown and leaves the others as they
/// are, and expects it to be saved as the same bytes.
void ExpectToOpenAsSaved(TMainForm& form, const TDrawChild& original, const QString& fileName,
                         const QByteArray& saved) {
    TMapBone* const current = Context().CurrentMap;
    {
        WriteFile(fileName, saved);
        TDrawChild reopened(form, fileName);
        LoadFromFile(reopened.DrawSurface(), fileName, TOpenMode::omOpen, nullptr);
        EXPECT_EQ(reopened.DrawSurface().ObjectList().size(), original.DrawSurface().ObjectList().size());
        if (reopened.DrawSurface().ObjectList().size() == original.DrawSurface().ObjectList().size()) {
            RestoreWhatIsNotStored(original, reopened);
            const QByteArray again = SaveToStream(reopened.DrawSurface());
            EXPECT_TRUE(again == saved) << FirstDifference(saved, again);
        }
    }
    if (current)
        MakeCurrent(*current);
    form.UpdateMenuItems();
}

using Abuse = AppTest;

TEST_F(Abuse, NothingThatAUserCanDoCrashesOrSpoilsADrawing) {
    const int steps = Setting("KORVITAN_MONKEY_STEPS", 1000);
    const int seed = Setting("KORVITAN_MONKEY_SEED", 1);
    WriteFile("short.seq", ">short\n" + QByteArray("ATGGAATTCAAGCTTGGATCCTTATAAGCGGCCGCTAA").repeated(4));
    OpenExample();

    QDir(Folder.path()).mkdir("reopened");
    const QString reopenedName = Folder.filePath("reopened/map.kvx");
    QByteArray checked;

    Monkey monkey(*Form, Folder.path(), seed);
    QString action = "start";
    for (int step = 0; step < steps && !HasFailure(); ++step) {
        SCOPED_TRACE(QString("seed %1, step %2 after %3").arg(seed).arg(step).arg(action).toStdString());
        action = monkey.Step();
        Settle();

        SCOPED_TRACE(action.toStdString());
        if (TDrawChild* window = Form->ActiveMapWindow()) {
            const TMapBone* current = Context().CurrentMap;
            EXPECT_TRUE(!current || current->Surface() == &window->DrawSurface());
            ExpectSoundMaps(window->DrawSurface());
            QByteArray saved;
            EXPECT_NO_THROW(saved = SaveToStream(window->DrawSurface()));
            if (saved != checked && !monkey.ButtonDown(window->DrawSurface())) {
                EXPECT_NO_THROW(ExpectToOpenAsSaved(*Form, *window, reopenedName, saved));
                checked = saved;
            }
        }
    }
}

} // namespace
} // namespace korvitan
