#pragma once

#include "app/dialogs/feature_list_dialog.h"

namespace korvitan {

class TMapBone;

/// The regions of a map as a table, by their start.
class TGeneTable : public FeatureListDialog {
    Q_OBJECT

public:
    TGeneTable(TMapBone& map, QWidget* parent);
};

} // namespace korvitan
