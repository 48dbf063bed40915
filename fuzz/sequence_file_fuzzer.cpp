// A sequence file from anywhere: its first entry and its feature table are read, and a map of each shape is made and
// painted with them, as New Map From Sequence does.
#include "fuzz_environment.h"
#include "fuzz_target.h"
#include "mapmodel/bare_map_window.h"
#include "mapmodel/feature_import.h"
#include "mapmodel/sites.h"
#include "sequence/feature_table.h"
#include "sequence/sequence_file.h"

#include <QImage>

#include <cstdlib>
#include <sstream>

using namespace korvitan;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    EnsureFuzzEnvironment();
    std::istringstream file{std::string(InputText(data, size))};
    const SequenceEntry entry = ReadSequenceFile(file, "fuzz.seq");
    if (!entry.IsUsable())
        return 0;
    const int length = static_cast<int>(entry.Sequence.size());
    if (length < 1 || length > 63'999)
        std::abort();

    std::vector<SequenceFeature> features;
    if (HasFeatureTable(entry.Format)) {
        file.clear();
        file.seekg(0);
        features = ReadFeatureTable(file, entry.Format, length);
    }
    for (const SequenceFeature& feature : features)
        if (feature.StartPos < 1 || feature.StartPos > length || feature.EndPos < 1 || feature.EndPos > length)
            std::abort();

    for (const MapShape shape : {MapShape::Circular, MapShape::Linear}) {
        BareMapWindow window;
        TMapBone& map = window.NewMapOf(shape, entry.Sequence);
        ImportSequenceFeatures(map, features);
        RunSiteSearch(map);
        ShowEnzymeSites(map, true);
        QImage screen(640, 480, QImage::Format_RGB32);
        window.Surface.render(&screen);
    }
    return 0;
}
