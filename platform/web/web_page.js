// The page's side of the register's web peers: the elements that show the
// controls, the input the browser gives them, the boxes as modal <dialog>s,
// text measurement, the live region a screen reader reads announcements
// from, and what the page says once the register has ended.
//
// The register runs its own message loop: every listener here only queues
// what happened and, when the loop waits, wakes it. No listener calls into
// the program, so the program never runs inside a call of its own, and
// input is handled one event at a time in the order it came.

mergeInto(LibraryManager.library, {
  $CashregPage: {
    // Handle to element; 0 is none.
    elements: [null],
    queue: [],
    wake: null,
    openBoxes: 0,
    ended: false,
    // The key that went down with Space, pressed when it comes up.
    spaceOn: null,
    live: null,
    // A canvas context for each font measured in, so that the font is read
    // and looked up once rather than at every measurement.
    measures: {},

    post: function(event) {
      if (CashregPage.ended) return;
      CashregPage.queue.push(event);
      var wake = CashregPage.wake;
      if (wake) {
        CashregPage.wake = null;
        wake();
      }
    },

    add: function(element) {
      CashregPage.elements.push(element);
      element.cashregHandle = CashregPage.elements.length - 1;
      return element.cashregHandle;
    },

    handleOf: function(element) {
      return element && element.cashregHandle ? element.cashregHandle : 0;
    },

    modifiers: function(event) {
      return (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0);
    },

    // The dialog keys, numbered as the program's loop reads them.
    dialogKeys: {
      "Tab": 1, "Enter": 2, "Escape": 3,
      "ArrowLeft": 4, "Left": 4, "ArrowRight": 5, "Right": 5,
      "ArrowUp": 6, "Up": 6, "ArrowDown": 7, "Down": 7
    },

    keyDown: function(event) {
      // A box takes its own keys; an ended register takes none.
      if (CashregPage.openBoxes > 0 || CashregPage.ended || event.isComposing || event.metaKey) return;
      var focused = CashregPage.handleOf(document.activeElement);
      var key = CashregPage.dialogKeys[event.key];
      if (key) {
        // Tab, Enter and the arrows are the form's: the browser neither
        // moves the focus, nor presses a button, nor scrolls.
        event.preventDefault();
        CashregPage.post({kind: 2, element: focused, key: key, modifiers: CashregPage.modifiers(event)});
        return;
      }
      if (event.key === " " || event.code === "Space") {
        // Space presses the focused button once, when it is released; with
        // Alt it is the window's, and with Ctrl nobody's.
        if (!event.altKey && !event.ctrlKey) {
          event.preventDefault();
          if (!event.repeat && focused) {
            CashregPage.spaceOn = document.activeElement;
            CashregPage.spaceOn.classList.add("pressed");
          }
        }
        return;
      }
      // Keys typed with Ctrl type nothing in a browser, and stay the
      // browser's (reload, zoom, tabs).
      if (event.ctrlKey) return;
      // A key that types one character; named keys (Shift, F5, Dead) type
      // none.
      if (Array.from(event.key).length !== 1) return;
      event.preventDefault();
      CashregPage.post({kind: 3, element: focused, text: event.key, modifiers: CashregPage.modifiers(event)});
    },

    keyUp: function(event) {
      if (event.key !== " " && event.code !== "Space") return;
      var held = CashregPage.spaceOn;
      if (!held) return;
      CashregPage.spaceOn = null;
      held.classList.remove("pressed");
      event.preventDefault();
      if (held === document.activeElement && CashregPage.openBoxes === 0)
        CashregPage.post({kind: 1, element: held.cashregHandle});
    },

    // Focus moved off the button Space went down on: it is not pressed.
    focusOut: function(event) {
      var held = CashregPage.spaceOn;
      if (held && event.target === held) {
        CashregPage.spaceOn = null;
        held.classList.remove("pressed");
      }
    },

    buttonClick: function(event) {
      // Keyboard presses come through the form's keys; this is a pointer's
      // click (mouse, touch, pen) or an assistive client's press.
      CashregPage.post({kind: 1, element: event.currentTarget.cashregHandle});
    },

    // A button clicked or touched takes the focus first, as on the desktop,
    // whatever the browser's habit.
    buttonPointerDown: function(event) {
      if (event.button === 0) event.currentTarget.focus({preventScroll: true});
    },

    backgroundMouseDown: function(event) {
      var form = event.currentTarget;
      if (event.target.closest("button")) return;
      if (event.target === form && (event.offsetX >= form.clientWidth || event.offsetY >= form.clientHeight))
        return;
      event.preventDefault();
    },

    // The parts of a box, not yet in the page.
    buildBox: function(kind, captionText, text) {
      var box = document.createElement("dialog");
      box.className = kind === 1 ? "cashreg-box cashreg-error" : "cashreg-box";
      if (kind === 1) box.setAttribute("role", "alertdialog");
      var title = document.createElement("div");
      title.className = "cashreg-box-caption";
      title.textContent = captionText;
      var body = document.createElement("div");
      body.className = "cashreg-box-body";
      if (kind === 1) {
        var icon = document.createElement("div");
        icon.className = "cashreg-stop-icon";
        icon.setAttribute("aria-hidden", "true");
        body.appendChild(icon);
      }
      var message = document.createElement("p");
      message.className = "cashreg-box-text";
      message.textContent = text;
      body.appendChild(message);
      var buttons = document.createElement("div");
      buttons.className = "cashreg-box-buttons";
      var ok = document.createElement("button");
      ok.type = "button";
      ok.textContent = "OK";
      buttons.appendChild(ok);
      box.append(title, body, buttons);
      return {box: box, title: title, message: message, ok: ok};
    },

    // The box laid out to see whether a text fits, until a box opens.
    boxProbe: null,
    dropBoxProbe: function() {
      if (CashregPage.boxProbe) CashregPage.boxProbe.box.remove();
      CashregPage.boxProbe = null;
    },

    languageChange: function() {
      CashregPage.post({kind: 5});
    }
  },

  cashreg_page_start__deps: ["$CashregPage"],
  cashreg_page_start: function() {
    window.addEventListener("keydown", CashregPage.keyDown);
    window.addEventListener("keyup", CashregPage.keyUp);
    window.addEventListener("focusout", CashregPage.focusOut);
    window.addEventListener("languagechange", CashregPage.languageChange);
    // Announcements, read out by a screen reader and never seen.
    var live = document.createElement("div");
    live.className = "cashreg-announcements";
    live.setAttribute("role", "status");
    live.setAttribute("aria-live", "polite");
    live.setAttribute("aria-atomic", "true");
    document.body.appendChild(live);
    CashregPage.live = live;
  },

  cashreg_device_pixel_ratio: function() {
    return window.devicePixelRatio || 1;
  },

  cashreg_program_path__deps: ["$CashregPage"],
  cashreg_program_path: function(out, size) {
    var script = document.currentScript || document.querySelector("script[src$='.js']");
    var path = script ? new URL(script.src, location.href).pathname : location.pathname;
    var length = lengthBytesUTF8(path);
    if (length < size) stringToUTF8(path, out, size);
    return length;
  },

  cashreg_lower_case: function(text, out, size) {
    var lower = UTF8ToString(text).toLowerCase();
    var length = lengthBytesUTF8(lower);
    if (length < size) stringToUTF8(lower, out, size);
    return length;
  },

  // kind: 0 the form's window, 1 its surface, 2 label, 3 bevel, 4 button.
  cashreg_element_create__deps: ["$CashregPage"],
  cashreg_element_create: function(kind, parent) {
    var element = document.createElement(kind === 4 ? "button" : "div");
    element.className = ["cashreg-form", "cashreg-surface", "cashreg-label", "cashreg-bevel", "cashreg-button"][kind];
    if (kind === 0) {
      element.hidden = true;
      element.setAttribute("role", "main");
      // A press on the form's background leaves the focus where it is, as
      // on the desktop; its scroll bars still scroll.
      element.addEventListener("mousedown", CashregPage.backgroundMouseDown);
    } else if (kind === 4) {
      element.type = "button";
      // The form moves the focus; the browser's own Tab order never
      // reaches a button.
      element.tabIndex = -1;
      element.addEventListener("click", CashregPage.buttonClick);
      element.addEventListener("pointerdown", CashregPage.buttonPointerDown);
    } else if (kind === 3) {
      element.setAttribute("aria-hidden", "true");
    }
    (parent ? CashregPage.elements[parent] : document.body).appendChild(element);
    return CashregPage.add(element);
  },

  cashreg_element_remove__deps: ["$CashregPage"],
  cashreg_element_remove: function(handle) {
    var element = CashregPage.elements[handle];
    if (!element) return;
    element.remove();
    CashregPage.elements[handle] = null;
  },

  cashreg_element_place__deps: ["$CashregPage"],
  cashreg_element_place: function(handle, left, top, width, height) {
    var style = CashregPage.elements[handle].style;
    style.left = left + "px";
    style.top = top + "px";
    style.width = width + "px";
    style.height = height + "px";
  },

  cashreg_element_style__deps: ["$CashregPage"],
  cashreg_element_style: function(handle, property, value) {
    CashregPage.elements[handle].style.setProperty(UTF8ToString(property), UTF8ToString(value));
  },

  // value 0 removes the attribute.
  cashreg_element_attribute__deps: ["$CashregPage"],
  cashreg_element_attribute: function(handle, name, value) {
    var element = CashregPage.elements[handle];
    if (value)
      element.setAttribute(UTF8ToString(name), UTF8ToString(value));
    else
      element.removeAttribute(UTF8ToString(name));
  },

  cashreg_element_text__deps: ["$CashregPage"],
  cashreg_element_text: function(handle, text) {
    CashregPage.elements[handle].textContent = UTF8ToString(text);
  },

  cashreg_element_hidden__deps: ["$CashregPage"],
  cashreg_element_hidden: function(handle, hidden) {
    CashregPage.elements[handle].hidden = !!hidden;
  },

  // A caption with its accelerator character underlined: text nodes and a
  // <u>, never markup.
  cashreg_button_caption__deps: ["$CashregPage"],
  cashreg_button_caption: function(handle, before, accelerator, after) {
    var element = CashregPage.elements[handle];
    element.textContent = "";
    element.appendChild(document.createTextNode(UTF8ToString(before)));
    var key = UTF8ToString(accelerator);
    if (key) {
      var underlined = document.createElement("u");
      underlined.textContent = key;
      element.appendChild(underlined);
    }
    element.appendChild(document.createTextNode(UTF8ToString(after)));
  },

  cashreg_element_focus__deps: ["$CashregPage"],
  cashreg_element_focus: function(handle) {
    CashregPage.elements[handle].focus({preventScroll: false});
  },

  cashreg_element_focused__deps: ["$CashregPage"],
  cashreg_element_focused: function(handle) {
    return document.activeElement === CashregPage.elements[handle] ? 1 : 0;
  },

  // The advance width and the line height of a text in a CSS font, in
  // pixels of that font's size.
  cashreg_measure_text__deps: ["$CashregPage"],
  cashreg_measure_text: function(font, text, size) {
    var key = UTF8ToString(font);
    var context = CashregPage.measures[key];
    if (!context) {
      context = (typeof OffscreenCanvas !== "undefined" ? new OffscreenCanvas(1, 1)
                                                         : document.createElement("canvas")).getContext("2d");
      context.font = key;
      CashregPage.measures[key] = context;
    }
    var metrics = context.measureText(UTF8ToString(text));
    HEAPF64[size >> 3] = metrics.width;
    HEAPF64[(size >> 3) + 1] = Math.round(metrics.fontBoundingBoxAscent) + Math.round(metrics.fontBoundingBoxDescent);
  },

  cashreg_set_title: function(title) {
    document.title = UTF8ToString(title);
  },

  cashreg_page_color: function(color) {
    document.documentElement.style.backgroundColor = UTF8ToString(color);
  },

  // Waits for the next input and writes it out: kind, element, key and
  // modifiers, and its text (UTF-8) into the buffer. Kinds: 1 a button
  // pressed, 2 a dialog key, 3 a typed character, 4 a box closed, 5 the
  // user's languages changed.
  cashreg_next_event__deps: ["$CashregPage", "$Asyncify"],
  cashreg_next_event: function(fields, text, size) {
    return Asyncify.handleSleep(function(wakeUp) {
      var deliver = function() {
        var event = CashregPage.queue.shift();
        HEAP32[fields >> 2] = event.element || 0;
        HEAP32[(fields >> 2) + 1] = event.key || 0;
        HEAP32[(fields >> 2) + 2] = event.modifiers || 0;
        stringToUTF8(event.text || "", text, size);
        wakeUp(event.kind);
      };
      if (CashregPage.queue.length)
        deliver();
      else
        CashregPage.wake = deliver;
    });
  },

  // A modal box: a <dialog> with the caption as its title bar, the text, and
  // one OK button that Enter, Space and Escape close as a click does. Its
  // closing is queued as kind 4 with the box's handle; the focus goes back
  // to where it was. kind: 0 a notice, 1 the error box.
  cashreg_box_open__deps: ["$CashregPage"],
  cashreg_box_open: function(kind, caption, text) {
    CashregPage.dropBoxProbe();
    var parts = CashregPage.buildBox(kind, UTF8ToString(caption), UTF8ToString(text));
    var box = parts.box, title = parts.title, message = parts.message, ok = parts.ok;
    var handle = CashregPage.add(box);
    title.id = "cashreg-box-caption-" + handle;
    message.id = "cashreg-box-text-" + handle;
    box.setAttribute("aria-labelledby", title.id);
    box.setAttribute("aria-describedby", message.id);
    var returnFocus = document.activeElement;
    var closed = false;
    var close = function() {
      if (closed) return;
      closed = true;
      box.close();
      box.remove();
      CashregPage.elements[handle] = null;
      CashregPage.openBoxes--;
      if (returnFocus && returnFocus.isConnected) returnFocus.focus({preventScroll: true});
      CashregPage.post({kind: 4, element: handle});
    };
    ok.addEventListener("click", close);
    // Escape: the box's cancel, which is its OK.
    box.addEventListener("cancel", function(event) {
      event.preventDefault();
      close();
    });
    // OK is the default button, whatever has the focus in the box: Enter
    // presses it as it goes down, Space as it comes up.
    // The box's keys are its own: none goes on to the form's handling.
    var spaceDown = false;
    box.addEventListener("keydown", function(event) {
      event.stopPropagation();
      if (event.key === "Enter" && !event.altKey && !event.ctrlKey && !event.metaKey) {
        event.preventDefault();
        close();
      } else if (event.key === " ") {
        event.preventDefault();
        spaceDown = true;
      }
    });
    box.addEventListener("keyup", function(event) {
      event.stopPropagation();
      if (event.key === " " && spaceDown) {
        event.preventDefault();
        close();
      }
    });
    // A press beside the button, or on the page behind the box, leaves the
    // focus on OK.
    box.addEventListener("mousedown", function(event) {
      if (event.target !== ok) event.preventDefault();
    });
    CashregPage.openBoxes++;
    document.body.appendChild(box);
    box.showModal();
    ok.focus();
    return handle;
  },

  // Whether a box of that kind with that text fits the page as an open box
  // would, tried on a box that is laid out but not shown.
  cashreg_box_fits__deps: ["$CashregPage"],
  cashreg_box_fits: function(kind, caption, text) {
    var probe = CashregPage.boxProbe;
    if (!probe || probe.kind !== kind) {
      CashregPage.dropBoxProbe();
      probe = CashregPage.buildBox(kind, UTF8ToString(caption), "");
      probe.kind = kind;
      var style = probe.box.style;
      // As a modal dialog is placed: within the page less its margins.
      style.display = "block";
      style.position = "fixed";
      style.inset = "0";
      style.margin = "auto";
      style.maxHeight = "calc(100% - 6px - 2em)";
      style.overflow = "auto";
      style.visibility = "hidden";
      probe.box.setAttribute("aria-hidden", "true");
      document.body.appendChild(probe.box);
      CashregPage.boxProbe = probe;
    }
    probe.message.textContent = UTF8ToString(text);
    return probe.box.scrollHeight <= probe.box.clientHeight && probe.box.scrollWidth <= probe.box.clientWidth ? 1 : 0;
  },

  cashreg_announce__deps: ["$CashregPage"],
  cashreg_announce: function(text) {
    // A new node each time, so that a text said once before is said again,
    // and the one before is gone rather than read with it.
    var line = document.createElement("div");
    line.textContent = UTF8ToString(text);
    CashregPage.live.replaceChildren(line);
  },

  // The register has ended: the page says so, and how to start it again.
  cashreg_page_ended__deps: ["$CashregPage"],
  cashreg_page_ended: function(text, action) {
    CashregPage.ended = true;
    CashregPage.queue.length = 0;
    var notice = document.createElement("main");
    notice.className = "cashreg-ended";
    var line = document.createElement("p");
    line.textContent = UTF8ToString(text);
    notice.appendChild(line);
    var again = document.createElement("button");
    again.type = "button";
    again.textContent = UTF8ToString(action);
    again.addEventListener("click", function() { location.reload(); });
    notice.appendChild(again);
    document.body.appendChild(notice);
    document.documentElement.style.backgroundColor = "";
    again.focus();
  }
});
