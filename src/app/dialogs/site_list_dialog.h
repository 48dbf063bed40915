#pragma once

#include "app/dialogs/feature_list_dialog.h"

namespace korvitan {

class TMapBone;

/// The sites of a map as a table, by position. Those that the site search made cannot be edited.
class TSiteTable : public FeatureListDialog {
    Q_OBJECT

public:
    TSiteTable(TMapBone& map, QWidget* parent);
};

} // namespace korvitan
