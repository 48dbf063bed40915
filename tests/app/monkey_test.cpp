// A long run: KORVITAN_MONKEY_STEPS=100000 KORVITAN_MONKEY_SEED=7 build/sanitize/tests/app_tests
// --gtest_filter='Abuse.*'
#include "app/app_fixture.h"
#include "app/monkey.h"
#include "drawing/objects/object_list.h"
#include "drawing/surface/document_file.h"
#include "mapmodel/objects/gene_seg.h"
#include "mapmodel/objects/map_site.h"
#include "platform/archive.h"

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

void ExpectToSaveAndOpen(TCustomDrawSurface& surface) {
    const QByteArray bytes = SaveToStream(surface);
    Archive archive = Archive::Reading(bytes);
    DrawObjectList read;
    ReadObjectList(archive, read);
    EXPECT_EQ(read.size(), surface.ObjectList().size());
}

using Abuse = AppTest;

TEST_F(Abuse, NothingThatAUserCanDoCrashesOrSpoilsADrawing) {
    const int steps = Setting("KORVITAN_MONKEY_STEPS", 1000);
    const int seed = Setting("KORVITAN_MONKEY_SEED", 1);
    WriteFile("short.seq", ">short\n" + QByteArray("ATGGAATTCAAGCTTGGATCCTTATAAGCGGCCGCTAA").repeated(4));
    OpenExample();

    Monkey monkey(*Form, Folder.path(), seed);
    for (int step = 0; step < steps && !HasFailure(); ++step) {
        const QString action = monkey.Step();
        Settle();

        SCOPED_TRACE(QString("seed %1, step %2: %3").arg(seed).arg(step).arg(action).toStdString());
        if (const TDrawChild* window = Form->ActiveMapWindow()) {
            const TMapBone* current = Context().CurrentMap;
            EXPECT_TRUE(!current || current->Surface() == &window->DrawSurface());
            ExpectSoundMaps(window->DrawSurface());
            EXPECT_NO_THROW(ExpectToSaveAndOpen(window->DrawSurface()));
        }
    }
}

} // namespace
} // namespace korvitan
