// Builds a form from its description: creates each control by class name,
// sets its stored properties, binds published fields and handlers by name,
// scales the layout and finally runs the creation event.
#include "form.h"

#include "bevel.h"
#include "button.h"
#include "dispatch.h"
#include "form_description.h"
#include "label.h"
#include "scaling.h"

#include <QFile>

#include <map>
#include <optional>
#include <set>

namespace {

struct Bounds {
    std::optional<int> left, top, width, height;
};

class Loader {
public:
    Loader(TForm &form, const std::string &source, const TPublished &published)
        : form_(form), source_(source), published_(published) {}

    void load(const DescriptionObject &root) {
        readForm(root);
        for (const DescriptionObject &child : root.children) readControl(child);
        for (const auto &[name, bind] : published_.fields)
            if (!bound_.count(name))
                fail(root.line, "the published field '" + name + "' has no control in the description");
        checkTabOrder(root.line);
    }

private:
    [[noreturn]] void fail(int line, const std::string &what) const {
        throw EFormDescriptionError(source_, line, what);
    }

    [[noreturn]] void unknownProperty(const DescriptionObject &o, const DescriptionProperty &p) const {
        fail(p.line, "unknown property '" + p.name + "' of " + o.name + ": " + o.className);
    }

    long long integer(const DescriptionProperty &p, long long lo, long long hi) const {
        if (p.value.kind != DescriptionValue::Kind::Integer) fail(p.line, "'" + p.name + "' takes an integer");
        if (p.value.integer < lo || p.value.integer > hi)
            fail(p.line, "'" + p.name + "' = " + std::to_string(p.value.integer) + " is out of range");
        return p.value.integer;
    }

    const std::string &string(const DescriptionProperty &p) const {
        if (p.value.kind != DescriptionValue::Kind::String) fail(p.line, "'" + p.name + "' takes a string");
        return p.value.text;
    }

    const std::string &identifier(const DescriptionProperty &p) const {
        if (p.value.kind != DescriptionValue::Kind::Identifier)
            fail(p.line, "'" + p.name + "' takes an identifier");
        return p.value.text;
    }

    bool boolean(const DescriptionProperty &p) const {
        const std::string &v = identifier(p);
        if (v == "True") return true;
        if (v == "False") return false;
        fail(p.line, "'" + v + "' is not a valid value for '" + p.name + "'");
    }

    void expect(const DescriptionProperty &p, std::initializer_list<const char *> allowed) const {
        const std::string &v = identifier(p);
        for (const char *a : allowed)
            if (v == a) return;
        fail(p.line, "'" + v + "' is not a supported value for '" + p.name + "'");
    }

    TColor color(const DescriptionProperty &p) const {
        if (p.value.kind == DescriptionValue::Kind::Integer) return TColor(integer(p, 0, 0xFFFFFFFFLL));
        const auto c = colorByName(identifier(p));
        if (!c) fail(p.line, "'" + p.value.text + "' is not a known colour");
        return *c;
    }

    bool geometry(const DescriptionProperty &p, Bounds &b) const {
        constexpr long long lim = 1 << 20;
        if (p.name == "Left") b.left = int(integer(p, -lim, lim));
        else if (p.name == "Top") b.top = int(integer(p, -lim, lim));
        else if (p.name == "Width") b.width = int(integer(p, 0, lim));
        else if (p.name == "Height") b.height = int(integer(p, 0, lim));
        else return false;
        return true;
    }

    bool fontProperty(const DescriptionProperty &p, TFont &font) const {
        if (p.name == "Font.Charset") expect(p, {"DEFAULT_CHARSET", "ANSI_CHARSET"});
        else if (p.name == "Font.Color") font.color = color(p);
        else if (p.name == "Font.Height") font.height = int(integer(p, -1000, 1000));
        else if (p.name == "Font.Name") font.name = QString::fromStdString(string(p));
        else if (p.name == "Font.Style") {
            if (p.value.kind != DescriptionValue::Kind::Set) fail(p.line, "'Font.Style' takes a set");
            font.bold = false;
            for (const std::string &s : p.value.items) {
                if (s == "fsBold") font.bold = true;
                else fail(p.line, "'" + s + "' is not a supported font style");
            }
        } else return false;
        return true;
    }

    TNotifyEvent handler(const DescriptionProperty &p) const {
        const std::string &name = identifier(p);
        for (const auto &[n, h] : published_.methods)
            if (n == name) return h;
        fail(p.line, "the handler '" + name + "' is not a published method");
    }

    void readForm(const DescriptionObject &o) {
        if (o.className != published_.className)
            fail(o.line, "the form is of class '" + o.className + "', expected '" + published_.className + "'");
        form_.setObjectName(QString::fromStdString(o.name));
        Bounds b;
        for (const DescriptionProperty &p : o.properties) {
            if (geometry(p, b) || fontProperty(p, form_.Font())) continue;
            if (p.name == "Caption") form_.setCaption(string(p));
            else if (p.name == "Color") form_.setColor(color(p));
            else if (p.name == "PixelsPerInch") form_.PixelsPerInch = int(integer(p, 1, 10000));
            else if (p.name == "TextHeight") form_.TextHeight = int(integer(p, 1, 10000));
            else if (p.name == "OldCreateOrder") {
                if (boolean(p)) fail(p.line, "only 'OldCreateOrder = False' is supported");
            } else if (p.name == "OnCreate") form_.OnCreate = handler(p);
            else if (p.name == "Position") expect(p, {"poDesigned"});
            else if (p.name == "BorderStyle") expect(p, {"bsSizeable"});
            else if (p.name == "WindowState") expect(p, {"wsNormal"});
            else if (p.name == "AutoScroll" || p.name == "Scaled") {
                if (!boolean(p)) fail(p.line, "only '" + p.name + " = True' is supported");
            } else if (p.name == "BorderIcons") {
                if (p.value.kind != DescriptionValue::Kind::Set) fail(p.line, "'BorderIcons' takes a set");
                const std::set<std::string> icons(p.value.items.begin(), p.value.items.end());
                if (icons != std::set<std::string>{"biSystemMenu", "biMinimize", "biMaximize"})
                    fail(p.line, "only 'BorderIcons = [biSystemMenu, biMinimize, biMaximize]' is supported");
            } else unknownProperty(o, p);
        }
        form_.setDesignBounds(b.left.value_or(0), b.top.value_or(0), b.width.value_or(320), b.height.value_or(240));
    }

    void readControl(const DescriptionObject &o) {
        if (!o.children.empty()) fail(o.children.front().line, o.className + " cannot hold other controls");
        if (!names_.insert(o.name).second) fail(o.line, "a second component named '" + o.name + "'");
        QWidget *widget = nullptr;
        if (o.className == "TLabel") widget = readLabel(o);
        else if (o.className == "TButton") widget = readButton(o);
        else if (o.className == "TBevel") widget = readBevel(o);
        else fail(o.line, "unknown class '" + o.className + "'");
        widget->setObjectName(QString::fromStdString(o.name));
        form_.addControl(widget);
        bind(o, dynamic_cast<TObject *>(widget));
    }

    void bind(const DescriptionObject &o, TObject *control) {
        for (const auto &[name, binder] : published_.fields) {
            if (name != o.name) continue;
            if (!binder(control)) fail(o.line, "the published field '" + name + "' is not of class " + o.className);
            bound_.insert(name);
            return;
        }
        fail(o.line, "'" + o.name + "' is not a published field of " + published_.className);
    }

    static void place(QWidget *w, const Bounds &b) {
        w->setGeometry(b.left.value_or(0), b.top.value_or(0), b.width.value_or(0), b.height.value_or(0));
    }

    QWidget *readLabel(const DescriptionObject &o) {
        auto *label = new TLabel(form_.surface(), TLabel::Creation::loading);
        Bounds b;
        TFont font = form_.Font();
        bool parentFont = true;
        bool parentColor = true;
        std::optional<TColor> color;
        std::string caption;
        for (const DescriptionProperty &p : o.properties) {
            if (geometry(p, b)) continue;
            if (fontProperty(p, font)) parentFont = false;
            else if (p.name == "Caption") caption = string(p);
            else if (p.name == "Color") {
                color = this->color(p);
                parentColor = false;
            } else if (p.name == "ParentFont") parentFont = boolean(p);
            else if (p.name == "ParentColor") parentColor = boolean(p);
            else unknownProperty(o, p);
        }
        label->setFont(parentFont ? form_.Font() : font);
        label->setColor(parentColor || !color ? form_.Color() : *color);
        label->setCaption(caption);
        label->setBounds(b.left.value_or(0), b.top.value_or(0), 0, 0);
        return label;
    }

    QWidget *readButton(const DescriptionObject &o) {
        auto *button = new TButton(form_.surface());
        Bounds b;
        bool hasTabOrder = false;
        for (const DescriptionProperty &p : o.properties) {
            if (geometry(p, b)) continue;
            if (p.name == "Caption") button->setCaption(string(p));
            else if (p.name == "TabOrder") {
                button->TabOrder = int(integer(p, 0, 1 << 20));
                hasTabOrder = true;
            } else if (p.name == "OnClick") button->OnClick = handler(p);
            else unknownProperty(o, p);
        }
        if (!hasTabOrder) fail(o.line, o.name + " has no TabOrder");
        if (!tabOrders_.insert(button->TabOrder).second)
            fail(o.line, "a second button with TabOrder " + std::to_string(button->TabOrder));
        place(button, b);
        return button;
    }

    QWidget *readBevel(const DescriptionObject &o) {
        auto *bevel = new TBevel(form_.surface());
        Bounds b;
        for (const DescriptionProperty &p : o.properties) {
            if (geometry(p, b)) continue;
            if (p.name == "Shape") expect(p, {"bsBox"});
            else if (p.name == "Style") expect(p, {"bsLowered"});
            else unknownProperty(o, p);
        }
        place(bevel, b);
        return bevel;
    }

    // Tab orders run 0, 1, 2, ... without gaps, as a form keeps them.
    void checkTabOrder(int line) const {
        int expected = 0;
        for (int order : tabOrders_)
            if (order != expected++) fail(line, "the buttons' TabOrder values have a gap before " + std::to_string(order));
    }

    TForm &form_;
    const std::string &source_;
    const TPublished &published_;
    std::set<std::string> names_;
    std::set<std::string> bound_;
    std::set<int> tabOrders_;
};

} // namespace

void TForm::loadDescription(const QString &resourceName, const TPublished &published) {
    QFile file(QStringLiteral(":/") + resourceName);
    if (!file.open(QIODevice::ReadOnly))
        throw EFormDescriptionError(resourceName.toStdString(), 0, "the form description resource is missing");
    loadDescriptionText(file.readAll(), resourceName, published);
}

void TForm::loadDescriptionText(const QByteArray &text, const QString &sourceName, const TPublished &published) {
    const std::string source = sourceName.toStdString();
    const DescriptionObject root = parseFormDescription(std::string_view(text.constData(), size_t(text.size())), source);
    Loader(*this, source, published).load(root);

    scaleFormToDisplay(*this);
    // Once scaled, each control takes its final size and font. Controls stack
    // in description order; the buttons are windows of their own above every
    // drawn control.
    const QFont buttonFont = font_.toQFont();
    for (QWidget *control : controls()) {
        if (auto *label = qobject_cast<TLabel *>(control)) {
            label->Loaded();
        } else if (auto *button = qobject_cast<TButton *>(control)) {
            button->raise();
            button->setFont(buttonFont);
        }
    }
    applyTabOrder();
    updateExtents();

    if (OnCreate) dispatchEvent([this] { OnCreate(this); });
}
