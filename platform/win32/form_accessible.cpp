/*
 * Answers Microsoft Active Accessibility queries for a form's client area by wrapping the system's
 * standard object for it. On each WM_GETOBJECT for the client area, formAccessibleObject builds a
 * FormAccessible around a fresh standard object and hands it to the client through the
 * accessibility library. Child ids number the form's buttons first (1 to the button count) and
 * then its labels in drawn order. Queries that name such an id are answered here; everything else
 * goes to the standard object. notifyLabelChanged computes ids by the same numbering, so the two
 * must change together.
 */
#include "win32/form_accessible.h"

#include "forms/button.h"
#include "forms/form.h"
#include "forms/label.h"
#include "win32/accessibility_library.h"
#include "win32/form_surface.h"
#include "win32/wide_text.h"

#include <oleacc.h>

#include <vector>

namespace win32 {

namespace {

// The child window that shows a button.
struct ButtonWindowSearch {
    const TButton *button;
    HWND found;
};

// EnumChildWindows callback: returning FALSE stops the enumeration at the first child whose
// ChildControl shows the button; children without that property give null and are passed over.
BOOL CALLBACK findButtonWindow(HWND child, LPARAM data) {
    auto *search = reinterpret_cast<ButtonWindowSearch *>(data);
    if (const ChildControl *control = childControlOf(child);
        control && &control->button() == search->button) {
        search->found = child;
        return FALSE;
    }
    return TRUE;
}

// Null when no child window of the form shows the button.
HWND windowOfButton(const FormSurface &form, const TButton &button) {
    ButtonWindowSearch search{&button, nullptr};
    EnumChildWindows(form.handle(), findButtonWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Picks the labels out of the drawn controls by dynamic_cast, so bevels are skipped; the list is
// rebuilt on every call and its order fixes the labels' child ids.
std::vector<const TLabel *> labelsOf(const FormSurface &form) {
    std::vector<const TLabel *> labels;
    for (const DrawnControl *drawn : form.drawn())
        if (auto *label = dynamic_cast<const TLabel *>(&drawn->control())) labels.push_back(label);
    return labels;
}

// The form's client area: the system's standard object for the area itself;
// its children are simple elements of its own, first the buttons and then
// the labels, each kind in description order.
class FormAccessible final : public IAccessible {
public:
    // Takes over one reference to the standard object, which Release gives back when this object's
    // own count reaches zero.
    FormAccessible(const AccessibilityLibrary &library, FormSurface &form, IAccessible *standard)
        : library_(library), form_(form), standard_(standard) {}

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void **object) override {
        if (!object) return E_POINTER;
        // All three interfaces are answered with the same pointer, since IAccessible derives from
        // IDispatch and IUnknown.
        if (riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_IAccessible) {
            *object = static_cast<IAccessible *>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ULONG(InterlockedIncrement(&references_)); }
    ULONG STDMETHODCALLTYPE Release() override {
        // At zero the standard object is released before this object deletes itself, because
        // nothing else holds that reference.
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0) {
            standard_->Release();
            delete this;
        }
        return ULONG(left);
    }

    // IDispatch: not offered; clients use the interface itself.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT *count) override {
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo **) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR *, UINT, LCID, DISPID *) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS *, VARIANT *, EXCEPINFO *,
                                     UINT *) override {
        return E_NOTIMPL;
    }

    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch **parent) override {
        return standard_->get_accParent(parent);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG *count) override {
        // Buttons plus labels: with 3 buttons and 2 labels the count is 5, with ids 1 to 3 for the
        // buttons and 4 to 5 for the labels.
        if (!count) return E_POINTER;
        *count = LONG(form_.form().Buttons().size() + labelsOf(form_).size());
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch **object) override {
        if (!object) return E_POINTER;
        *object = nullptr;
        // A simple element has no object of its own.
        if (labelAt(child) || buttonAt(child)) return S_FALSE;
        // Any other id, including CHILDID_SELF (0), names no child here.
        return E_INVALIDARG;
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR *name) override {
        if (const TLabel *label = labelAt(child)) return text(label->ShownCaption(), name);
        if (const TButton *button = buttonAt(child)) return text(button->SpokenText(), name);
        return standard_->get_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR *value) override {
        // S_FALSE with a null string tells the client the element has no value.
        if (labelAt(child) || buttonAt(child)) return notThere(value);
        return standard_->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR *description) override {
        if (const TLabel *label = labelAt(child)) {
            // An empty description is reported as absent rather than as an empty string.
            if (label->SpokenDescription().empty()) return notThere(description);
            return text(label->SpokenDescription(), description);
        }
        if (buttonAt(child)) return notThere(description);
        return standard_->get_accDescription(child, description);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT *role) override {
        if (labelAt(child)) return number(ROLE_SYSTEM_STATICTEXT, role);
        if (buttonAt(child)) return number(ROLE_SYSTEM_PUSHBUTTON, role);
        return standard_->get_accRole(child, role);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT *state) override {
        if (labelAt(child)) return number(STATE_SYSTEM_READONLY, state);
        if (const TButton *button = buttonAt(child)) {
            LONG flags = STATE_SYSTEM_FOCUSABLE;
            // A focused button is reported as the default one as well.
            if (button->Focused()) flags |= STATE_SYSTEM_FOCUSED | STATE_SYSTEM_DEFAULT;
            // Also unavailable while the whole form window is disabled, such as while a box is up
            // over it, even if the button itself is enabled.
            if (!button->Enabled || !IsWindowEnabled(form_.handle())) flags |= STATE_SYSTEM_UNAVAILABLE;
            return number(flags, state);
        }
        return standard_->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR *help) override {
        if (labelAt(child) || buttonAt(child)) return notThere(help);
        return standard_->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR *file, VARIANT child, LONG *topic) override {
        if (labelAt(child) || buttonAt(child)) return S_FALSE;
        return standard_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR *shortcut) override {
        if (const TButton *button = buttonAt(child)) {
            if (button->Accelerator().empty()) return notThere(shortcut);
            // An accelerator "O", for example, is read out as "Alt+O".
            return text("Alt+" + button->Accelerator(), shortcut);
        }
        if (labelAt(child)) return notThere(shortcut);
        return standard_->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT *focus) override { return standard_->get_accFocus(focus); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT *selection) override {
        return standard_->get_accSelection(selection);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR *action) override {
        if (buttonAt(child)) return text("Press", action);
        if (labelAt(child)) return notThere(action);
        return standard_->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override {
        if (labelAt(child) || buttonAt(child)) return DISP_E_MEMBERNOTFOUND;
        return standard_->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(LONG *left, LONG *top, LONG *width, LONG *height,
                                          VARIANT child) override {
        // Labels are tried before buttons; both are placed by their form bounds moved by the
        // scroll offset and then into screen coordinates. For example, Left 100 with the surface
        // scrolled 30 to the right gives client x 70, plus the client area's screen origin.
        const TControl *control = labelAt(child);
        if (!control) control = buttonAt(child);
        if (control) {
            const POINT offset = form_.surfaceOffset();
            POINT origin{control->Left() + offset.x, control->Top() + offset.y};
            ClientToScreen(form_.handle(), &origin);
            *left = origin.x;
            *top = origin.y;
            *width = control->Width();
            *height = control->Height();
            return S_OK;
        }
        return standard_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT *end) override {
        if (labelAt(start) || buttonAt(start)) return DISP_E_MEMBERNOTFOUND;
        return standard_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT *child) override {
        return standard_->accHitTest(x, y, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        if (const TButton *button = buttonAt(child)) {
            // Pressed as a click on it would: posted, so that the caller
            // is not held while a box the press opens is up.
            HWND window = windowOfButton(form_, *button);
            // E_FAIL when no child window shows the button.
            if (!window) return E_FAIL;
            PostMessageW(window, BM_CLICK, 0, 0);
            return S_OK;
        }
        if (labelAt(child)) return DISP_E_MEMBERNOTFOUND;
        return standard_->accDoDefaultAction(child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

private:
    // The button or label a child id names.
    const TButton *buttonAt(const VARIANT &child) const {
        // Ids are one-based: id 1 is Buttons()[0]. Anything that is not a positive VT_I4 names the
        // area itself, not a button.
        if (child.vt != VT_I4 || child.lVal <= 0) return nullptr;
        const std::vector<TButton *> buttons = form_.form().Buttons();
        return child.lVal <= LONG(buttons.size()) ? buttons[size_t(child.lVal - 1)] : nullptr;
    }
    const TLabel *labelAt(const VARIANT &child) const {
        if (child.vt != VT_I4 || child.lVal <= 0) return nullptr;
        const std::vector<const TLabel *> labels = labelsOf(form_);
        // Labels follow the buttons: with 3 buttons, id 4 gives label index 0 and id 3 gives -1,
        // which is not a label.
        const LONG index = child.lVal - LONG(form_.form().Buttons().size()) - 1;
        return index >= 0 && index < LONG(labels.size()) ? labels[size_t(index)] : nullptr;
    }
    HRESULT text(const std::string &value, BSTR *out) const {
        // The string is allocated through the accessibility library, and by COM convention the
        // client frees it; a failed allocation gives E_OUTOFMEMORY.
        if (!out) return E_POINTER;
        const std::wstring wide = toWide(value);
        *out = library_.sysAllocStringLen(wide.c_str(), UINT(wide.size()));
        return *out ? S_OK : E_OUTOFMEMORY;
    }
    static HRESULT notThere(BSTR *out) {
        // S_FALSE with a null output means the property does not exist for this element.
        if (out) *out = nullptr;
        return S_FALSE;
    }
    static HRESULT number(LONG value, VARIANT *out) {
        if (!out) return E_POINTER;
        *out = VARIANT{};
        out->vt = VT_I4;
        out->lVal = value;
        return S_OK;
    }

    const AccessibilityLibrary &library_;
    FormSurface &form_;
    IAccessible *standard_;
    LONG references_ = 1;
};

} // namespace

LRESULT formAccessibleObject(FormSurface &form, WPARAM wparam, LPARAM lparam) {
    // Object ids are 32-bit and OBJID_CLIENT is negative, so only the low 32 bits of lparam are
    // compared; any other object gets 0, which makes the system answer it itself.
    if (LONG(lparam) != OBJID_CLIENT) return 0;
    // Without the system's accessibility libraries the system answers.
    const AccessibilityLibrary *library = accessibilityLibrary();
    if (!library) return 0;
    IAccessible *standard = nullptr;
    // If no standard object can be made, 0 leaves the answer to the system.
    if (FAILED(library->createStdAccessibleObject(form.handle(), OBJID_CLIENT, IID_IAccessible,
                                                  reinterpret_cast<void **>(&standard))))
        return 0;
    // The new object starts with one reference, its creator's.
    auto *accessible = new FormAccessible(*library, form, standard);
    const LRESULT result =
        library->lresultFromObject(IID_IAccessible, wparam, static_cast<IAccessible *>(accessible));
    // lresultFromObject keeps its own reference for the client, so the creator's is dropped here;
    // if no reference was taken, this frees the object and with it the standard one.
    accessible->Release();
    return result;
}

void notifyLabelChanged(FormSurface &form, const TLabel &label) {
    const std::vector<const TLabel *> labels = labelsOf(form);
    LONG labelIndex = 0;
    // The label's position among the labels in drawn order, counted from 0.
    while (labelIndex < LONG(labels.size()) && labels[size_t(labelIndex)] != &label)
        ++labelIndex;
    const LONG buttons = LONG(form.form().Buttons().size());
    // The reverse of labelAt's numbering: with 3 buttons, the second label (index 1) is announced
    // as child 5 of the client area.
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, form.handle(), OBJID_CLIENT, buttons + labelIndex + 1);
}

} // namespace win32
