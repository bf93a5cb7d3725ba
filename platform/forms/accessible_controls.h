// What an assistive client sees of the layer's own controls: a form is a
// window, and a label is static text whose name is the text on screen and
// whose description says what the text is.
#pragma once

class TLabel;

// Makes forms and labels known to the accessibility framework; idempotent.
void registerAccessibleControls();

// Tells listening assistive clients that the label's text has changed.
void announceLabelText(TLabel *label);
