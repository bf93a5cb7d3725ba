// What an assistive client sees of the layer's own controls: a form is a
// window, a button a push button pressed at once by its action, and a label
// is static text whose name is the text on screen and whose description
// says what the text is.
#pragma once

namespace qt {

// Makes forms, buttons, labels, the spoken notice and the error box known to the
// accessibility framework; idempotent. The application object does it once
// Qt is up, before any of them is made.
void registerAccessibleControls();

} // namespace qt
