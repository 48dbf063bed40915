#pragma once

#include "drawing/objects/draw_object.h"

#include <QAbstractTableModel>

#include <optional>

namespace korvitan {

class MapFeature;
class TMapBone;

struct NumberRange {
    int Min = 0;
    int Max = 0;
};

/// One field of the sites or regions in a list.
struct ListColumn {
    QString Header;
    std::optional<NumberRange> Range; ///< None for the name.
    QVariant (*Get)(const MapFeature&) = nullptr;
    void (*Set)(MapFeature&, const QVariant&) = nullptr; ///< None for what follows from other fields.
};

/// The sites or the regions of a map, one to a row, and an empty last row for a new one. An edit changes the feature
/// itself and shows on the map at once; the rows keep their order.
class FeatureListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    /// False, with nothing changed, for a text that has a Fault.
    bool setData(const QModelIndex& index, const QVariant& text, int role) override;

    /// Why the cell cannot take the text, for the user; none when it can.
    std::optional<QString> Fault(const QModelIndex& index, const QString& text) const;

    const ListColumn& Column(int column) const { return Columns_.at(column); }
    int FeatureCount() const { return static_cast<int>(Features_.size()); }

    /// The first row for an object that is not listed.
    int RowOf(const TDrawObject* object) const;

    /// Gives the empty last row a new feature of the map, and the list a new empty row.
    void FillLastRow();

    /// The line above the table.
    virtual QString Summary() const = 0;

    /// Deletes the map's features of this kind that have no name. The model is not to be shown afterwards.
    virtual void DeleteUnnamed() = 0;

protected:
    /// The features are given in painting order and listed by their second column, their position.
    template <class Feature>
    FeatureListModel(TMapBone& map, const Refs<Feature>& features, std::vector<ListColumn> columns)
        : Map_(map), Features_(features.begin(), features.end()), Columns_(std::move(columns)) {
        SortByPosition();
    }

    TMapBone& Map() const { return Map_; }

    virtual MapFeature& AddFeature() = 0;
    virtual bool IsReadOnly(const MapFeature& /*feature*/) const { return false; }

    /// Puts a new or edited feature where its fields say.
    virtual void Place(MapFeature& feature) = 0;

private:
    void SortByPosition();

    /// None in the last row.
    MapFeature* FeatureAt(const QModelIndex& index) const;

    TMapBone& Map_;
    Refs<MapFeature> Features_;
    std::vector<ListColumn> Columns_;
};

} // namespace korvitan
