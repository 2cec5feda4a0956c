#pragma once

namespace tempirel::window {

// Tells Qt how to describe our own controls to assistive technology: the
// time code fields, clickable labels and pictures, the operation group, the
// window as a frame. Once, after the application object is made and before
// the window is shown.
void installAccessibleInterfaces();

} // namespace tempirel::window
