// A form read from a description on the recording platform, with an
// application object that owns the platform.
#pragma once

#include "forms/application.h"
#include "forms/form.h"
#include "recording_platform.h"

#include <initializer_list>
#include <map>
#include <memory>
#include <string>

class TestForm : public TForm {
public:
    explicit TestForm(TApplication *owner) : TForm(owner->Platform()) {}
};

struct FormFixture {
    RecordingPlatform *platform;
    TApplication application;
    TestForm *form = nullptr;

    FormFixture() : FormFixture(std::make_unique<RecordingPlatform>()) {}

    // Reads the text as the description of a TTestForm that publishes a
    // field for each of the names; the form's own lines (position, font,
    // resolution) come first.
    void load(const std::string &controls, TPublished published = defaultPublished(),
              std::initializer_list<const char *> fields = {}) {
        for (const char *name : fields)
            published.fields.emplace_back(name, [this, name](TObject *control) {
                bound[name] = control;
                return true;
            });
        application.CreateForm(form);
        form->loadDescriptionText(formHeader + controls + "end\n", "test.dfm", published);
    }

    template <class Control> Control *control(const std::string &name) const {
        const auto found = bound.find(name);
        return found == bound.end() ? nullptr : dynamic_cast<Control *>(found->second);
    }

    std::map<std::string, TObject *> bound;

    static TPublished defaultPublished() {
        TPublished p;
        p.className = "TTestForm";
        return p;
    }

    static inline const std::string formHeader = "object TestForm: TTestForm\n"
                                                 "  Left = 10\n  Top = 20\n  Width = 300\n  Height = 200\n"
                                                 "  Font.Height = -13\n  Font.Name = 'MS Sans Serif'\n"
                                                 "  PixelsPerInch = 120\n  TextHeight = 16\n";

private:
    explicit FormFixture(std::unique_ptr<RecordingPlatform> owned)
        : platform(owned.get()), application(std::move(owned)) {}
};
