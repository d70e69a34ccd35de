// The measurement grid: a table view over a model that holds no data of its
// own. Row r shows C(r + 1); an empty last row takes a new value. Edits, new
// rows and deletions go straight to the shared series (data/MeasurementRows.h)
// and are announced so that the raw-data window recomputes.
#pragma once

#include <QAbstractTableModel>
#include <QTableView>

class QLabel;

class MeasurementGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit MeasurementGridModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    bool removeRows(int row, int count, const QModelIndex& parent = {}) override;

    // The rows of the series (without the empty new row).
    int RowCount() const { return rows_; }
    // The empty row below the last one that takes a new value.
    int newRowIndex() const { return rows_; }
    // Every row read again: RowCount := M.
    void resetRows();
    // Every cell shown again (the values may have been re-sorted).
    void refreshCells();
    // Whether the last edit's value was refused (the cell kept its old value).
    bool lastEditRefused() const { return lastRefused_; }

signals:
    void rowWritten(int row);    // an edited Concentration cell was stored
    void rowAdded(int row);      // a value typed into the new row was appended
    void rowDeleted(int row, bool deleted);  // a deletion was asked; refused when !deleted
    void valueRefused(int row);  // a typed value outside 1E-10..1E+10 was not stored

private:
    int rows_ = 0;
    bool lastRefused_ = false;
};

class MeasurementGridView : public QTableView {
    Q_OBJECT
public:
    explicit MeasurementGridView(QWidget* parent = nullptr);
    MeasurementGridModel* gridModel() const { return model_; }
    // Deletes the rows selected whole (through their row selectors), last first.
    void deleteSelectedRows();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    // Enter commits the value and makes the next row's Concentration cell current.
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    MeasurementGridModel* model_;
};
