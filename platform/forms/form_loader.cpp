// Builds a form from its description: creates each control by class name,
// sets its stored properties, binds published fields and handlers by name,
// scales the layout and finally runs the creation event.
#include "forms/form.h"

#include "forms/control_classes.h"
#include "forms/description_reader.h"
#include "forms/dispatch.h"
#include "forms/form_description.h"

#include <set>
#include <utility>
#include <vector>

// Reads a description into a form; a friend of the form, which it fills.
class FormLoader {
public:
    // The reader is given the source name and the published methods.
    FormLoader(TForm &form, const std::string &source, const TPublished &published)
        : form_(form), published_(published), reader_(source, published.methods) {}

    // The form's own properties are read first, then each child object as a control. Only after
    // that can it be known whether every published field found its control. Tab orders are checked
    // last, when all of them have been gathered.
    void load(const DescriptionObject &root) {
        readForm(root);
        for (const DescriptionObject &child : root.children)
            readControl(child);
        // Each published field must have been matched by a control of the same name during
        // readControl. For example, a field "OkButton" with no object "OkButton" in the
        // description fails at the root's line.
        for (const auto &[name, bind] : published_.fields)
            if (!bound_.count(name))
                reader_.fail(root.line,
                             "the published field '" + name + "' has no control in the description");
        checkTabOrder(root.line);
    }

private:
    void readForm(const DescriptionObject &o) {
        const DescriptionReader &r = reader_;
        // The root object's class must be the published class.
        if (o.className != published_.className)
            r.fail(o.line,
                   "the form is of class '" + o.className + "', expected '" + published_.className + "'");
        form_.setName(o.name);
        DescriptionBounds b;
        for (const DescriptionProperty &p : o.properties) {
            // Geometry goes into the bounds, and font properties go straight into the form's font.
            // Anything else is matched by name below.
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
                // Only the value False is accepted.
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
                // The items are compared as sets, so their order and any repeats do not matter.
                // [biMaximize, biSystemMenu, biMinimize] passes, but leaving one out fails.
                if (icons != std::set<std::string>{"biSystemMenu", "biMinimize", "biMaximize"})
                    r.fail(p.line,
                           "only 'BorderIcons = [biSystemMenu, biMinimize, biMaximize]' is supported");
            } else
                r.unknownProperty(o, p);
        }
        // Edges the description leaves out default to left 0, top 0, width 320 and height 240.
        form_.setDesignBounds(b.left.value_or(0), b.top.value_or(0), b.width.value_or(320),
                              b.height.value_or(240));
    }

    void readControl(const DescriptionObject &o) {
        // Controls nest one level deep: the first child of any control fails.
        if (!o.children.empty())
            reader_.fail(o.children.front().line, o.className + " cannot hold other controls");
        // names_ holds only the controls' names, so a control may share the form's name.
        if (!names_.insert(o.name).second) reader_.fail(o.line, "a second component named '" + o.name + "'");
        const ControlClass *controlClass = findControlClass(o.className);
        if (!controlClass) reader_.fail(o.line, "unknown class '" + o.className + "'");
        // The parent is the form's site and the form's font, which a control keeps unless it
        // stores its own.
        std::unique_ptr<TControl> control = controlClass->read(o, reader_, {form_.site(), form_.Font()});
        control->setName(o.name);
        TControl &added = *control;
        // The form takes ownership. Moving the unique_ptr does not move the control, so added
        // still refers to it.
        form_.addControl(std::move(control));
        // These are kept so that each class's loaded hook can run after the form is scaled.
        read_.emplace_back(&added, controlClass);
        // Only classes that have a tabOrder take part, and two controls with the same value fail.
        if (controlClass->tabOrder && !tabOrders_.insert(controlClass->tabOrder(added)).second)
            reader_.fail(o.line,
                         "a second control with TabOrder " + std::to_string(controlClass->tabOrder(added)));
        bind(o, &added);
    }

    void bind(const DescriptionObject &o, TObject *control) {
        // A control binds to the published field of its own name. The binder's false means the
        // field is of another class.
        for (const auto &[name, binder] : published_.fields) {
            if (name != o.name) continue;
            if (!binder(control))
                reader_.fail(o.line, "the published field '" + name + "' is not of class " + o.className);
            bound_.insert(name);
            return;
        }
        // A control whose name matches no published field fails.
        reader_.fail(o.line, "'" + o.name + "' is not a published field of " + published_.className);
    }

    // Tab orders run 0, 1, 2, ... without gaps, as a form keeps them.
    void checkTabOrder(int line) const {
        int expected = 0;
        // The set iterates in ascending order. For {0, 1, 3}, 0 and 1 match, then 3 is not 2,
        // giving "gap before 3". For {1, 2}, it fails at once with "gap before 1". An empty set
        // passes.
        for (int order : tabOrders_)
            if (order != expected++)
                reader_.fail(line,
                             "the controls' TabOrder values have a gap before " + std::to_string(order));
    }

public:
    // Each control read, with its class.
    std::vector<std::pair<TControl *, const ControlClass *>> read_;

private:
    TForm &form_;
    const TPublished &published_;
    DescriptionReader reader_;
    std::set<std::string> names_;
    // Names of published fields matched so far, checked at the end of load.
    std::set<std::string> bound_;
    std::set<int> tabOrders_;
};

void TForm::loadDescription(const std::string &resourceName, const TPublished &published) {
    const std::optional<std::string> text = platform_.formDescription(resourceName);
    if (!text) throw EFormDescriptionError(resourceName, 0, "the form description resource is missing");
    loadDescriptionText(*text, resourceName, published);
}

void TForm::loadDescriptionText(std::string_view text, const std::string &sourceName,
                                const TPublished &published) {
    // Parsing finishes before any control is created.
    const DescriptionObject root = parseFormDescription(text, sourceName);
    FormLoader loader(*this, sourceName, published);
    loader.load(root);

    // Scaling runs only after every control is read. Then each class's loaded hook gets the scaled
    // form font, so labels measure once at their final font.
    scaleToDisplay();
    // Once scaled, each control takes its final size and font.
    for (const auto &[control, controlClass] : loader.read_)
        if (controlClass->loaded) controlClass->loaded(*control, font_);
    // The extent is measured after the controls have taken their final sizes.
    measureExtent();
    loaded_ = true;
    // loaded_ is already set when the peer is told.
    peer_->loaded();

    // OnCreate comes last, once the peer has stacked and sized everything.
    if (OnCreate) dispatchEvent([this] { OnCreate(this); });
}
