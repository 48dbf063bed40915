/*
 * Shows features as table rows through the Get and Set functions of the columns, with one row more
 * than there are features. The features are sorted once, at construction, and later ones are
 * appended, so a row number stays tied to its feature. The view asks Fault for the reason to
 * refuse a text, and setData asks it again before it changes anything. A row without a feature
 * takes no data, so FillLastRow has to come before setData there.
 */
#include "app/dialogs/feature_list_model.h"

#include "drawing/surface/draw_surface.h"
#include "mapmodel/objects/map_bone.h"
#include "mapmodel/objects/map_feature.h"
#include "platform/numbers.h"
#include "sequence/ranges.h"

#include <QApplication>
#include <QPalette>

#include <algorithm>

namespace korvitan {

void FeatureListModel::SortByPosition() {
    // Of several at one position, the one on top comes first.
    std::ranges::reverse(Features_);
    // The sort must be stable to keep the reversed order among equals: A at 300, B at 100 and C at
    // 100, painted in this order, are listed as C, B, A.
    std::ranges::stable_sort(Features_, {}, [&](const MapFeature& feature) { return Column(1).Get(feature).toInt(); });
}

int FeatureListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : FeatureCount() + 1;
}

int FeatureListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(Columns_.size());
}

QVariant FeatureListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::DisplayRole && orientation == Qt::Horizontal)
        return Column(section).Header;
    return QAbstractTableModel::headerData(section, orientation, role);
}

QVariant FeatureListModel::data(const QModelIndex& index, int role) const {
    const ListColumn& column = Column(index.column());
    const MapFeature* feature = FeatureAt(index);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        if (feature)
            return column.Get(*feature).toString();
        // In the last row, a number that can be entered shows as 0 and other cells stay empty.
        return column.Range && column.Set ? "0" : "";
    case Qt::TextAlignmentRole:
        if (!column.Set)
            return Qt::AlignCenter;
        return (Qt::AlignVCenter | (column.Range ? Qt::AlignRight : Qt::AlignLeft)).toInt();
    case Qt::ForegroundRole:
        return feature ? QVariant() : QApplication::palette().placeholderText();
    case Qt::BackgroundRole:
        return flags(index).testFlag(Qt::ItemIsEditable) ? QVariant() : QApplication::palette().window();
    default:
        return {};
    }
}

Qt::ItemFlags FeatureListModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return {};
    const MapFeature* feature = FeatureAt(index);
    // The last row has no feature that could be read-only, so there only the column decides.
    const bool editable = Column(index.column()).Set && !(feature && IsReadOnly(*feature));
    return QAbstractTableModel::flags(index).setFlag(Qt::ItemIsEditable, editable);
}

bool FeatureListModel::setData(const QModelIndex& index, const QVariant& text, int role) {
    MapFeature* feature = FeatureAt(index);
    if (!feature || role != Qt::EditRole || !flags(index).testFlag(Qt::ItemIsEditable) || Fault(index, text.toString()))
        return false;

    const ListColumn& column = Column(index.column());
    const QVariant value = column.Range ? static_cast<int>(StrToPosition(text.toString())) : text; // Checked by Fault.
    // An unchanged value ends here as a success, without placing the feature again or marking the
    // map as modified.
    if (value == column.Get(*feature))
        return true;
    column.Set(*feature, value);
    Place(*feature);
    Map_.Surface()->Modified = true;
    // The whole row is announced, because columns without a Set follow from the other fields.
    emit dataChanged(index.siblingAtColumn(0), index.siblingAtColumn(columnCount() - 1));
    return true;
}

std::optional<QString> FeatureListModel::Fault(const QModelIndex& index, const QString& text) const {
    const ListColumn& column = Column(index.column());
    // The text that the cell already shows always passes, so a cell whose present value lies
    // outside the range can still be left untouched.
    if (!column.Range || text == index.data().toString())
        return std::nullopt;
    const auto [min, max] = *column.Range;
    // The number stays 64 bits wide until its range is checked; 9999999999 would not fit the int
    // that setData makes of it.
    if (const std::optional<int64_t> number = TryStrToPosition(text); number && Between(*number, min, max))
        return std::nullopt;
    return QString("\"%1\" must be a number from %2 to %3.").arg(column.Header).arg(min).arg(max);
}

int FeatureListModel::RowOf(const TDrawObject* object) const {
    const auto found = std::ranges::find_if(Features_, [&](const MapFeature& feature) { return &feature == object; });
    return found == Features_.end() ? 0 : static_cast<int>(found - Features_.begin());
}

void FeatureListModel::FillLastRow() {
    MapFeature& feature = AddFeature();
    Place(feature);

    // With 3 features the empty row is row 3. It turns into the new feature's row and the new
    // empty row is inserted as row 4, so an index to row 3 stays valid while an edit begins there.
    // The dataChanged below is needed because row 3 itself was not inserted.
    const int row = FeatureCount();
    beginInsertRows({}, row + 1, row + 1);
    Features_.emplace_back(feature);
    endInsertRows();
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

MapFeature* FeatureListModel::FeatureAt(const QModelIndex& index) const {
    return index.isValid() && index.row() < FeatureCount() ? &Features_[index.row()].get() : nullptr;
}

} // namespace korvitan
