// The Wayland compositor going away under the running program.
#pragma once

// From now on, when the connection to the Wayland compositor breaks, the
// program halts at once with exit code 0, as it does when the X display
// goes away. Every other message goes on to the handler there was before.
void haltWhenCompositorGoes();
