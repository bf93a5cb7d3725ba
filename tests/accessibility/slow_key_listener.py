"""A keystroke listener on the accessibility registry that takes its time
over every key, as a busy screen reader does, and never consumes one. Like
a screen reader it also listens to focus changes, which is what tells Qt's
bridge that anyone listens at all. It says "listening" once registered, and
"heard press|release KEYSYM" for each key it has answered.
Usage: slow_key_listener.py SECONDS
"""
import sys
import time

import pyatspi

delay = float(sys.argv[1])


def on_key(event):
    time.sleep(delay)
    print("heard %s %s" % ("press" if event.type == pyatspi.KEY_PRESSED_EVENT else "release", event.id),
          flush=True)
    return False


pyatspi.Registry.registerEventListener(lambda event: None, "object:state-changed:focused")
pyatspi.Registry.registerKeystrokeListener(on_key, mask=pyatspi.allModifiers(),
                                           kind=(pyatspi.KEY_PRESSED_EVENT, pyatspi.KEY_RELEASED_EVENT),
                                           synchronous=True, preemptive=True)
print("listening", flush=True)
pyatspi.Registry.start()
