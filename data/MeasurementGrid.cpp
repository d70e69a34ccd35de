/*
 * Presents the shared series as an editable table and turns typing and the Delete key into changes
 * of that series. The model reads and writes cells through the MeasurementRows functions and
 * caches just the row count, which it takes from G.M again after its own insertions and deletions.
 * A change of M made elsewhere needs resetRows before the view is right. The view sits on top: it
 * deletes selected rows through removeRows and uses the model's refusal flag to decide where the
 * current cell goes after an edit.
 */
#include "data/MeasurementGrid.h"

#include <QFont>
#include <QHeaderView>
#include <QKeyEvent>
#include <algorithm>

#include "core/GlobalBAS.h"
#include "core/InputChecks.h"
#include "core/StringTable.h"
#include "data/MeasurementRows.h"
#include "platform/Twips.h"

namespace {
QFont cellFont() {
    QFont f("Courier New");
    f.setStyleHint(QFont::TypeWriter);
    return f;
}
QFont headerFont() {
    QFont f("Arial");
    f.setStyleHint(QFont::SansSerif);
    return f;
}
}  // namespace

MeasurementGridModel::MeasurementGridModel(QObject* parent) : QAbstractTableModel(parent) {}

// The extra row is the empty one for a new value. A valid parent gives 0 because table cells have
// no children.
int MeasurementGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_ + 1; }

int MeasurementGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColCount; }

QVariant MeasurementGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int row = index.row();
    if (role == Qt::FontRole) return cellFont();
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    if (row >= rows_) return QString();  // the empty new row
    const auto text = GridCellText(row, index.column());
    if (!text) return {};
    const QString s = QString::fromStdString(*text);
    // The editor gets the text without the padding blanks that the display keeps, so they do not
    // get in the way of typing.
    return role == Qt::EditRole ? s.trimmed() : s;
}

QVariant MeasurementGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::FontRole) return headerFont();
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) {
        static const int numbers[ColCount] = {600, 602, 604, 606};
        if (section < 0 || section >= ColCount) return {};
        return QString::fromStdString(LoadResString(numbers[section]));
    }
    return section == rows_ ? QStringLiteral("*") : QString();
}

Qt::ItemFlags MeasurementGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == ColConcentration) f |= Qt::ItemIsEditable;
    return f;
}

// A typed value is checked before anything changes. It then either appends a row, when typed into
// the new row, or replaces an existing value. Each outcome has its own signal, except an empty new
// row, which is dropped silently.
bool MeasurementGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || index.column() != ColConcentration) return false;
    const std::string text = value.toString().toStdString();
    const int row = index.row();
    // Cleared ahead of the empty-row return, so that leaving the new row blank does not count as a
    // refusal in closeEditor. An existing cell that is emptied does count, because GridValueOf
    // gives no value for empty text.
    lastRefused_ = false;
    if (row == rows_ && trimBlanks(text).empty()) return false;  // the new row left empty: nothing to add
    if (!GridValueOf(text)) {
        lastRefused_ = true;
        emit valueRefused(row);
        return false;
    }
    if (row == rows_) {
        // Qt needs this announcement before the data grows, and endInsertRows after it. The value
        // has already passed GridValueOf, so AddGridRow does not refuse it in between.
        beginInsertRows({}, rows_, rows_);
        const int added = AddGridRow(text);
        rows_ = static_cast<int>(G.M);
        endInsertRows();
        emit rowAdded(added);
        return true;
    }
    if (!StoreGridValue(row, ColConcentration, text)) return false;
    // The whole row is refreshed because the operator column depends on the value.
    emit dataChanged(this->index(row, 0), this->index(row, ColCount - 1));
    emit rowWritten(row);
    return true;
}

bool MeasurementGridModel::removeRows(int row, int count, const QModelIndex& parent) {
    if (parent.isValid() || count != 1 || row < 0 || row >= rows_) return false;
    bool deleted = false;
    // Matches the limit in DeleteGridRow. A removal may be announced to the views only when a row
    // really goes, so the refused case stays outside the begin and end calls.
    if (rows_ >= 3) {
        beginRemoveRows({}, row, row);
        deleted = DeleteGridRow(row);
        rows_ = static_cast<int>(G.M);
        endRemoveRows();
    } else {
        DeleteGridRow(row);  // refused; the series keeps its two values
    }
    // Sent for a refused deletion too, with deleted false, so that a listener can respond to it.
    emit rowDeleted(row, deleted);
    return deleted;
}

void MeasurementGridModel::resetRows() {
    beginResetModel();
    // C holds an unused slot 0, hence size minus 1. An empty C would give -1, which the outer max
    // lifts to 0.
    rows_ = std::max(0, std::min(static_cast<int>(G.M), static_cast<int>(G.C.size()) - 1));
    endResetModel();
}

// Repaints without a model reset, so the selection and the current cell survive. The row count
// must not have changed.
void MeasurementGridModel::refreshCells() {
    if (rows_ + 1 > 0) emit dataChanged(index(0, 0), index(rows_, ColCount - 1));
    emit headerDataChanged(Qt::Vertical, 0, rows_);
}

MeasurementGridView::MeasurementGridView(QWidget* parent) : QTableView(parent) {
    model_ = new MeasurementGridModel(this);
    setModel(model_);
    setFont(cellFont());
    horizontalHeader()->setFont(headerFont());
    // Widths in twips, converted to pixels below.
    static const double widths[ColCount] = {800, 700, 2700, 1000};
    // Each column at least as wide as its header text, so that no header is cut (on screen and in
    // the printed grid, which is the grid's picture).
    for (int c = 0; c < ColCount; ++c)
        setColumnWidth(c, std::max(twips::toPixels(widths[c]), horizontalHeader()->sectionSizeHint(c)));
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);  // row heights may be resized
    verticalHeader()->setDefaultSectionSize(twips::toPixels(255));
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed);
    setWordWrap(false);
}

// Each row goes through removeRows on its own, so the two-row minimum is tested again every time.
// With four rows all selected, rows 3 and 2 are deleted and rows 1 and 0 are refused.
void MeasurementGridView::deleteSelectedRows() {
    if (!selectionModel()) return;
    QList<int> rows;
    for (const QModelIndex& i : selectionModel()->selectedRows())
        if (i.row() < model_->RowCount()) rows << i.row();
    // Highest row first, because a deletion moves the later rows up. With rows 1 and 3 selected,
    // deleting 1 first would turn 3 into 2.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (int r : rows) model_->removeRows(r, 1);
}

void MeasurementGridView::keyPressEvent(QKeyEvent* e) {
    // While a cell is being edited, Delete belongs to the editor. Without a wholly selected row it
    // goes to the base class.
    if (e->key() == Qt::Key_Delete && state() != QAbstractItemView::EditingState && selectionModel() &&
        !selectionModel()->selectedRows().isEmpty()) {
        deleteSelectedRows();
        e->accept();
        return;
    }
    QTableView::keyPressEvent(e);
}

void MeasurementGridView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // Read before the base class runs, since for some hints that call moves the current cell
    // itself.
    const QModelIndex at = currentIndex();
    QTableView::closeEditor(editor, hint);
    // A refused value keeps the cell current, for the value to be typed again.
    if (hint != QAbstractItemDelegate::SubmitModelCache || !at.isValid() || model_->lastEditRefused()) return;
    const int next = at.row() + 1;
    // rowCount() includes the new row, so Enter on the last value leads there. From the new row
    // there is no next one and the current cell stays.
    if (next < model_->rowCount()) setCurrentIndex(model_->index(next, ColConcentration));
}
