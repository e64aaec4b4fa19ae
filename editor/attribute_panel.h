#pragma once

#include "controls/combo_box.h"
#include "controls/number_field.h"
#include "editor/check_group.h"
#include "library/add_and_erase.h"
#include "library/dialogs.h"
#include "library/drawing_selection.h"
#include "library/panel_values.h"

namespace editor {

/// The controls that describe the next entry. They are the only store of its values, and no command
/// resets them.
class AttributePanel {
public:
    AttributePanel(QWidget& form, library::Dialogs& dialogs);

    void showCountries(const std::vector<std::string>& captions);

    library::PanelValues values() const;
    void apply(const library::Prefill& prefill);
    void focus(library::Attribute attribute);

private:
    QWidget& controlToCorrect(library::Attribute attribute) const;

    QLineEdit* txtDescription;
    controls::ComboBox* cboUland;
    controls::ComboBox* cboGT;
    controls::NumberField* txtPixels;
    controls::NumberField* txtCycle;
    CheckGroup chkEPO;
    CheckGroup chkOL;
    CheckGroup chkSAR;
    CheckGroup chkLR;
    CheckGroup chkSW;
    CheckGroup chkPP;
    CheckGroup chkDT;
    CheckGroup chkVR;
};

} // namespace editor
