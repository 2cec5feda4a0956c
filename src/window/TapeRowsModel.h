#pragma once

#include <QAbstractListModel>

namespace tempirel::core {
class CalcTape;
}

namespace tempirel::window {

// The tape's rows for a list view, each row's text made when the view asks
// for it, so that a tape of a year's rows opens at once: shown as written,
// said in words, and given as written to assistive technology too (its
// description), for a braille display.
class TapeRowsModel : public QAbstractListModel {
public:
    TapeRowsModel(const core::CalcTape& tape, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // The tape grew at its end, or changed otherwise (cleared, rows kept
    // from before put ahead).
    void rowsAdded();
    void reset();

private:
    const core::CalcTape& tape_;
    int shown_ = 0;
};

} // namespace tempirel::window
