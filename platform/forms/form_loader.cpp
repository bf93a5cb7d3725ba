// Builds a form from its description: creates each control by class name,
// sets its stored properties, binds published fields and handlers by name,
// scales the layout and finally runs the creation event.
#include "forms/form.h"

#include "forms/control_classes.h"
#include "forms/description_reader.h"
#include "forms/dispatch.h"
#include "forms/form_description.h"
#include "forms/scaling.h"
#include "qt/qt_font.h"

#include <QFile>

#include <set>

namespace {

class Loader {
public:
    Loader(TForm &form, const std::string &source, const TPublished &published)
        : form_(form), published_(published), reader_(source, published.methods) {}

    void load(const DescriptionObject &root) {
        readForm(root);
        for (const DescriptionObject &child : root.children)
            readControl(child);
        for (const auto &[name, bind] : published_.fields)
            if (!bound_.count(name))
                reader_.fail(root.line,
                             "the published field '" + name + "' has no control in the description");
        checkTabOrder(root.line);
    }

private:
    void readForm(const DescriptionObject &o) {
        const DescriptionReader &r = reader_;
        if (o.className != published_.className)
            r.fail(o.line,
                   "the form is of class '" + o.className + "', expected '" + published_.className + "'");
        form_.setObjectName(QString::fromStdString(o.name));
        DescriptionBounds b;
        for (const DescriptionProperty &p : o.properties) {
            if (r.geometry(p, b) || r.fontProperty(p, form_.Font())) continue;
            if (p.name == "Caption")
                form_.setCaption(r.string(p));
            else if (p.name == "Color")
                form_.setColor(r.color(p));
            else if (p.name == "PixelsPerInch")
                form_.PixelsPerInch = int(r.integer(p, 1, 10000));
            else if (p.name == "TextHeight")
                form_.TextHeight = int(r.integer(p, 1, 10000));
            else if (p.name == "OldCreateOrder") {
                if (r.boolean(p)) r.fail(p.line, "only 'OldCreateOrder = False' is supported");
            } else if (p.name == "OnCreate")
                form_.OnCreate = r.handler(p);
            else if (p.name == "Position")
                r.expect(p, {"poDesigned"});
            else if (p.name == "BorderStyle")
                r.expect(p, {"bsSizeable"});
            else if (p.name == "WindowState")
                r.expect(p, {"wsNormal"});
            else if (p.name == "AutoScroll" || p.name == "Scaled") {
                if (!r.boolean(p)) r.fail(p.line, "only '" + p.name + " = True' is supported");
            } else if (p.name == "BorderIcons") {
                if (p.value.kind != DescriptionValue::Kind::Set) r.fail(p.line, "'BorderIcons' takes a set");
                const std::set<std::string> icons(p.value.items.begin(), p.value.items.end());
                if (icons != std::set<std::string>{"biSystemMenu", "biMinimize", "biMaximize"})
                    r.fail(p.line,
                           "only 'BorderIcons = [biSystemMenu, biMinimize, biMaximize]' is supported");
            } else
                r.unknownProperty(o, p);
        }
        form_.setDesignBounds(b.left.value_or(0), b.top.value_or(0), b.width.value_or(320),
                              b.height.value_or(240));
    }

    void readControl(const DescriptionObject &o) {
        if (!o.children.empty())
            reader_.fail(o.children.front().line, o.className + " cannot hold other controls");
        if (!names_.insert(o.name).second) reader_.fail(o.line, "a second component named '" + o.name + "'");
        const ControlClass *controlClass = findControlClass(o.className);
        if (!controlClass) reader_.fail(o.line, "unknown class '" + o.className + "'");
        QWidget *widget = controlClass->read(o, reader_, {form_.surface(), form_.Font(), form_.Color()});
        widget->setObjectName(QString::fromStdString(o.name));
        form_.addControl(widget);
        if (controlClass->tabOrder && !tabOrders_.insert(controlClass->tabOrder(widget)).second)
            reader_.fail(o.line,
                         "a second control with TabOrder " + std::to_string(controlClass->tabOrder(widget)));
        bind(o, dynamic_cast<TObject *>(widget));
    }

    void bind(const DescriptionObject &o, TObject *control) {
        for (const auto &[name, binder] : published_.fields) {
            if (name != o.name) continue;
            if (!binder(control))
                reader_.fail(o.line, "the published field '" + name + "' is not of class " + o.className);
            bound_.insert(name);
            return;
        }
        reader_.fail(o.line, "'" + o.name + "' is not a published field of " + published_.className);
    }

    // Tab orders run 0, 1, 2, ... without gaps, as a form keeps them.
    void checkTabOrder(int line) const {
        int expected = 0;
        for (int order : tabOrders_)
            if (order != expected++)
                reader_.fail(line,
                             "the controls' TabOrder values have a gap before " + std::to_string(order));
    }

    TForm &form_;
    const TPublished &published_;
    DescriptionReader reader_;
    std::set<std::string> names_;
    std::set<std::string> bound_;
    std::set<int> tabOrders_;
};

} // namespace

void TForm::loadDescription(const QString &resourceName, const TPublished &published) {
    QFile file(QStringLiteral(":/") + resourceName);
    if (!file.open(QIODevice::ReadOnly))
        throw EFormDescriptionError(resourceName.toStdString(), 0,
                                    "the form description resource is missing");
    loadDescriptionText(file.readAll(), resourceName, published);
}

void TForm::loadDescriptionText(const QByteArray &text, const QString &sourceName,
                                const TPublished &published) {
    const std::string source = sourceName.toStdString();
    const DescriptionObject root =
        parseFormDescription(std::string_view(text.constData(), size_t(text.size())), source);
    Loader(*this, source, published).load(root);

    scaleFormToDisplay(*this);
    // Once scaled, each control takes its final size and font.
    const QFont formFont = toQFont(font_);
    for (QWidget *control : controls()) {
        const ControlClass *controlClass = findControlClass(control->metaObject()->className());
        if (controlClass && controlClass->loaded) controlClass->loaded(control, formFont);
    }
    applyTabOrder();
    updateExtents();

    if (OnCreate) dispatchEvent([this] { OnCreate(this); });
}
