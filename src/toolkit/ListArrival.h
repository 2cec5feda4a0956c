#pragma once

class QListView;

namespace tempirel::toolkit {

// A list's current item told to assistive technology each time the list
// gets the focus, as Qt tells it when the current item changes: otherwise a
// screen reader arriving in the list names the list alone, and the row the
// keys act on goes unheard until an arrow moves.
void tellCurrentItemOnArrival(QListView& list);

} // namespace tempirel::toolkit
