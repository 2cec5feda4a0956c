/*
 * Serves the tape's rows straight from the tape, copying none; shown_ is the count the view has
 * been told of, and after construction it changes only between a begin and an end call.
 */
#include "TapeRowsModel.h"

#include "CalcTape.h"
#include "TapeTexts.h"

namespace tempirel::window {

TapeRowsModel::TapeRowsModel(const core::CalcTape& tape, QObject* parent)
    : QAbstractListModel(parent), tape_(tape), shown_(static_cast<int>(tape.rows().size()))
{}

int TapeRowsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : shown_; }

QVariant TapeRowsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= shown_)
        return {};
    const core::CalculationRecord& row = tape_.rows()[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleDescriptionRole: return tapeRowText(row);
    case Qt::AccessibleTextRole: return tapeRowSpoken(row);
    default: return {};
    }
}

void TapeRowsModel::rowsAdded()
{
    const int count = static_cast<int>(tape_.rows().size());
    if (count < shown_) {
        reset();
        return;
    }
    if (count == shown_)
        return;
    // The range is inclusive: growing from 3 rows to 5 announces rows 3 and 4. shown_ still holds
    // the old count here, since views may ask for it before the insertion.
    beginInsertRows({}, shown_, count - 1);
    shown_ = count;
    endInsertRows();
}

void TapeRowsModel::reset()
{
    beginResetModel();
    shown_ = static_cast<int>(tape_.rows().size());
    endResetModel();
}

} // namespace tempirel::window
