/*
 * Builds the input controls on the given form, reads them into library::PanelValues and writes a
 * prefill back into them. The constructor fills in the vehicle types and the starting answers,
 * while the countries arrive later through showCountries. Of a yes-or-no group only the Y box is
 * read, as the pair rule makes N its opposite. A three-way group is translated by box index and
 * may have no answer.
 */
#include "editor/attribute_panel.h"

#include "controls/form.h"
#include "library/vehicle_types.h"

namespace editor {
namespace {

using controls::named;
using library::Direction;
using library::OverheadLine;
using Rule = CheckGroup::Rule;

// Box indexes.
constexpr int yes = 0;
// The meaning of an index depends on the group: 1 is N in chkOL and the pairs, but R in chkLR.
constexpr int no = 1;
constexpr int right = 1;
constexpr int both = 2;

// What the boxes of a three-way group stand for, by index.
constexpr std::array overheadLines{OverheadLine::Yes, OverheadLine::No, OverheadLine::ThirdRail};
// Must keep the order of the captions given to chkLR, as overheadLines must for chkOL.
constexpr std::array directions{Direction::Left, Direction::Right, Direction::Both};

CheckGroup yesOrNo(QWidget& form, const QString& name) {
    return {form, name, {"Y", "N"}, Rule::Pair};
}

template <typename Value>
std::optional<Value> valueOf(const CheckGroup& group, const std::array<Value, 3>& values) {
    // ThreeWay allows one checked box at most, so the first index is the whole answer: with
    // "3rail" checked it is 2, which gives ThirdRail. This works only for a group that counts from
    // 0, as its indexes are used directly on the array.
    const std::vector<int> checked = group.checkedIndexes();
    if (checked.empty()) {
        return std::nullopt;
    }
    return values.at(static_cast<std::size_t>(checked.front()));
}

} // namespace

AttributePanel::AttributePanel(QWidget& form, library::Dialogs& dialogs)
    : txtDescription(named("txtDescription", new QLineEdit(&form))),
      cboUland(named("cboUland", new controls::ComboBox(&form))),
      cboGT(named("cboGT", new controls::ComboBox(&form))),
      txtPixels(named("txtPixels", new controls::NumberField(&form))),
      txtCycle(named("txtCycle", new controls::NumberField(&form))),
      chkEPO(form, "chkEPO", {"1", "2", "3", "4", "5", "6"}, Rule::None, 1),
      chkOL(form, "chkOL", {"Y", "N", "3rail"}, Rule::ThreeWay), chkSAR(yesOrNo(form, "chkSAR")),
      chkLR(form, "chkLR", {"L", "R", "Both"}, Rule::ThreeWay), chkSW(yesOrNo(form, "chkSW")),
      chkPP(yesOrNo(form, "chkPP")), chkDT(yesOrNo(form, "chkDT")), chkVR(yesOrNo(form, "chkVR")) {
    // The handlers keep a reference to dialogs, which must therefore outlive both fields.
    for (auto* field : {txtPixels, txtCycle}) {
        QObject::connect(field, &controls::NumberField::characterRefused, field, [&dialogs] {
            dialogs.tell({"Only numbers allowed in text box", library::Icon::Critical});
        });
    }

    QStringList types;
    for (const library::VehicleType& type : library::vehicleTypes) {
        types << QString::fromStdString(type.caption());
    }
    cboGT->fill(types);

    chkOL[yes].setChecked(true);
    txtPixels->setText("58");
    chkLR[both].setChecked(true);
    // Up to here both boxes of a pair are unchecked. Checking N establishes the rule that exactly
    // one is checked, which values() relies on.
    for (const CheckGroup* pair : {&chkSAR, &chkSW, &chkPP, &chkDT, &chkVR}) {
        (*pair)[no].setChecked(true);
    }
}

void AttributePanel::showCountries(const std::vector<std::string>& captions) {
    QStringList countries;
    for (const std::string& caption : captions) {
        countries << QString::fromStdString(caption);
    }
    cboUland->fill(countries);
}

library::PanelValues AttributePanel::values() const {
    // The number fields are handed over as text, possibly empty, without being parsed. The epochs
    // count from 1: the first and third boxes give {1, 3}.
    return {
        .label = txtDescription->text().toStdString(),
        .epochs = chkEPO.checkedIndexes(),
        .country = cboUland->currentText().toStdString(),
        .vehicleType = cboGT->currentText().toStdString(),
        .overheadLine = valueOf(chkOL, overheadLines),
        .lineHeight = txtPixels->text().toStdString(),
        .pantograph = chkSAR[yes].isChecked(),
        .direction = valueOf(chkLR, directions),
        .switching = chkSW[yes].isChecked(),
        .pushPull = chkPP[yes].isChecked(),
        .doubleTraction = chkDT[yes].isChecked(),
        .cycle = txtCycle->text().toStdString(),
        .variations = chkVR[yes].isChecked(),
    };
}

void AttributePanel::apply(const library::Prefill& prefill) {
    // An absent value leaves its control as the user set it. This holds for each field of the
    // prefill.
    if (prefill.cycle) {
        txtCycle->setText(QString::fromStdString(*prefill.cycle));
    }
    if (prefill.variations) {
        // False unchecks Y, upon which the pair rule checks N.
        chkVR[yes].setChecked(*prefill.variations);
    }
    if (prefill.label) {
        txtDescription->setText(QString::fromStdString(*prefill.label));
    }
    if (prefill.countryPosition) {
        cboUland->select(*prefill.countryPosition);
    }
    if (prefill.vehicleTypePosition) {
        cboGT->select(*prefill.vehicleTypePosition);
    }
    if (prefill.overheadLine) {
        // True clears N and 3rail. False only unchecks Y: if Y was checked, the group is left
        // without an answer, and if N or 3rail was checked, that answer stays.
        chkOL[yes].setChecked(*prefill.overheadLine);
    }
}

void AttributePanel::focus(library::Attribute attribute) {
    controlToCorrect(attribute).setFocus();
}

QWidget& AttributePanel::controlToCorrect(library::Attribute attribute) const {
    using enum library::Attribute;
    switch (attribute) {
    case EPOCHE:
        // The first box, as this group counts from 1.
        return chkEPO[1];
    case ULAND:
        return *cboUland;
    case GT:
        return *cboGT;
    case OL:
        return chkOL[no];
    case OLH:
        return *txtPixels;
    case SAR:
        return chkSAR[yes];
    case RICHTUNG:
        return chkLR[right];
    case PHASENLAENGE:
        return *txtCycle;
    case VARIATIONS:
        return chkVR[yes];
    }
    // Reaching this is undefined behaviour, so a new attribute needs its own case above.
    Q_UNREACHABLE();
}

} // namespace editor
