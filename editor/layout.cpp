/*
 * Lays out the main window from constant tables measured in twips, which become pixels as each
 * control is set. The controls must already exist on the form and are looked up by object name,
 * while labels and frames are created here. The single controls come first, then the fixed labels,
 * then the attribute rows, where the place of a row's input determines the places of its two
 * labels. Linking the tab order comes last and again finds each control by name.
 */
#include "editor/layout.h"

#include <QCheckBox>

#include <array>

namespace editor {
namespace {

using controls::Form;
using controls::Twips;

// A null name means that there is no label, and addLabel then does nothing.
struct Label {
    const char* name = nullptr;
    const char* text = nullptr;
};

enum class Pitch { Proportional, Fixed };

struct Control {
    const char* name;
    Twips place;
    const char* accessibleName = nullptr;
    Pitch pitch = Pitch::Proportional;
};

struct PlacedLabel {
    Label label;
    Twips place;
};

enum class Input { CheckBoxes, ComboBox, NumberField };

// For CheckBoxes, control is the part of the object names before the underscore, and a frame name
// is needed. For the other inputs, control is the full object name and frame stays null.
struct AttributeRow {
    int top;
    Label caption;
    Input input;
    const char* control;
    Label explanation = {};
    const char* frame = nullptr;
};

// clang-format off
constexpr auto placedControls = std::to_array<Control>({
    {"lblAF",          { 105,   90, 10620,  300}},
    {"lstLibraryFile", { 105,  375, 10620, 1110}, "Entries of the library", Pitch::Fixed},
    {"cmdAdd",         {8445, 1545,  1140,  330}, "Add to Library"},
    {"cmdUndo",        {9600, 1545,  1140,  330}, "Erase Last"},
    {"Drive1",         { 135, 1815,  4665,  315}, "Drive"},
    {"dirSourceBMP",   { 135, 2160,  4665, 1215}, "Folder containing the drawings"},
    {"File1",          { 135, 3690,  4665, 1455}, "Drawing"},
    {"picView",        { 135, 5220,  4665,  945}, "Preview of the drawing"},
    {"Command1",       {3660, 6240,  1140,  330}, "Add to Library"},
    {"txtDescription", { 135, 6750,  4665,  285}, "Label, at most 40 characters"},
});

constexpr auto placedLabels = std::to_array<PlacedLabel>({
    {{"Label1",  "Select Drive\\Folder containing the Drawings:"}, {135, 1590, 4665, 210}},
    {{"Label5",  "Select Drawing (bmp FileName):"},                {135, 3465, 4665, 210}},
    {{"Label24", "LABEL (max 40 chars):"},                         {135, 6525, 3450, 210}},
});

using enum Input;
constexpr auto attributeRows = std::to_array<AttributeRow>({
    {2040, {"Label7",  "EPOCHE:"},       CheckBoxes,  "chkEPO",    {}, "Shape1"},
    {2355, {"Label4",  "ULAND:"},        ComboBox,    "cboUland"},
    {2760, {"Label3",  "GT:"},           ComboBox,    "cboGT"},
    {3255, {"Label8",  "OL:"},           CheckBoxes,  "chkOL",     {"Label9",  "Over Head Line"},       "Shape2"},
    {3600, {"Label11", "OLH:"},          NumberField, "txtPixels", {"Label12", "Pixels Above Rails For Electrical Line"}},
    {4080, {"Label13", "SAR:"},          CheckBoxes,  "chkSAR",    {"Label10", "Pantograph Animation"}, "Shape3"},
    {4530, {"Label14", "RICHTUNG:"},     CheckBoxes,  "chkLR",     {"Label2",  "Direction"},            "Shape4"},
    {4965, {"Label15", "RANGIER:"},      CheckBoxes,  "chkSW",     {"Label19", "Switching Operation"},  "Shape5"},
    {5415, {"Label16", "WZ:"},           CheckBoxes,  "chkPP",     {"Label20", "Push-Pull Locomotive"}, "Shape6"},
    {5865, {"Label17", "DT:"},           CheckBoxes,  "chkDT",     {"Label21", "Double Traction"},      "Shape8"},
    {6195, {"Label18", "PHASENLAENGE:"}, NumberField, "txtCycle",  {"Label22", "Animation Cycle (n. of pixels)"}},
    {6705, {"Label6",  "VARIATIONS:"},   CheckBoxes,  "chkVR",     {}, "Shape7"},
});

// Check boxes are listed one by one, with the number that ends their names. The order is set by
// hand and does not simply follow the places on the form: chkOL_2 comes after Command1.
constexpr std::array tabOrder{
    "lstLibraryFile", "Drive1", "dirSourceBMP", "File1", "txtDescription", "cmdAdd", "cmdUndo",
    "chkEPO_1", "chkEPO_2", "chkEPO_3", "chkEPO_4", "chkEPO_5", "chkEPO_6", "cboUland", "cboGT",
    "chkOL_0", "chkOL_1", "txtPixels", "chkSAR_0", "chkSAR_1", "chkLR_0", "chkLR_1", "chkLR_2",
    "chkSW_0", "chkSW_1", "chkPP_0", "chkPP_1", "chkDT_0", "chkDT_1", "txtCycle",
    "chkVR_0", "chkVR_1", "Command1", "chkOL_2",
};
// clang-format on

// The attribute column.
constexpr int captionLeft = 5130;
constexpr int inputLeft = 6840;
constexpr int columnRight = 10740;
constexpr int fieldHeight = 330;
constexpr int numberFieldWidth = 525;
// With frameMargin above and below, 210 + 2 * 60 gives 330, the fieldHeight that the frame around
// the boxes gets.
constexpr int boxHeight = 210;
constexpr int frameMargin = 60;
// One left edge for each box of a group, so a group may hold at most six.
constexpr std::array boxLefts{6915, 7575, 8235, 8910, 9570, 10230};

// Neighbouring boxes start 660 or 675 twips apart, so a box 750 or 765 wide has room only at the
// end of its group.
int boxWidth(const QString& caption) {
    if (caption == "3rail") {
        return 765;
    }
    return caption == "Both" ? 750 : 465;
}

// Gives null for a name that is not a direct child of the form. The callers use the result
// untested, so every name in the tables has to exist there.
QWidget* controlNamed(const Form& form, const QString& name) {
    return form.findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
}

void place(const Form& form, const Control& control) {
    QWidget* widget = controlNamed(form, control.name);
    widget->setGeometry(control.place.inPixels());
    // A null name, as for lblAF, becomes an empty string.
    widget->setAccessibleName(control.accessibleName);
    if (control.pitch == Pitch::Fixed) {
        widget->setFont(controls::fixedPitchFont());
    }
}

// Trimming drops the space that is left when a row has no explanation: "EPOCHE:" stands alone, but
// the OL row gives "OL: Over Head Line".
QString accessibleNameOf(const AttributeRow& row) {
    return QString("%1 %2").arg(row.caption.text, row.explanation.text).trimmed();
}

/// Returns the place of the frame around them.
Twips placeCheckBoxes(Form& form, const AttributeRow& row) {
    Twips last;
    const auto* left = boxLefts.begin();
    // Boxes take their places in the order of the form's child list, not by the number in their
    // names. The prefix picks the group: chkOL_0 belongs to the row whose control is chkOL.
    for (auto* box : form.findChildren<QCheckBox*>(Qt::FindDirectChildrenOnly)) {
        if (box->objectName().section('_', 0, 0) == row.control) {
            last = {*left++, row.top, boxWidth(box->text()), boxHeight};
            box->setGeometry(last.inPixels());
            box->setAccessibleName(accessibleNameOf(row) + ' ' + box->text());
        }
    }
    // The frame ends one margin behind the last box, but never beyond the column. A sixth box of
    // width 465 would give 10230 + 465 + 60 = 10755, which is cut to 10740.
    const int right = std::min(last.left + last.width + frameMargin, columnRight);
    const Twips frame{inputLeft, row.top - frameMargin, right - inputLeft, fieldHeight};
    form.addFrame(row.frame, frame);
    return frame;
}

// A combo box fills the column, 10740 - 6840 = 3900 twips, which leaves no room for an
// explanation. A number field takes 525 and leaves the rest to one.
Twips placeField(const Form& form, const AttributeRow& row) {
    const int width = row.input == ComboBox ? columnRight - inputLeft : numberFieldWidth;
    const Twips field{inputLeft, row.top, width, fieldHeight};
    // The pointer from qPrintable lives only until the end of this statement, so the Control is
    // built inside the call and must not be kept.
    place(form, {row.control, field, qPrintable(accessibleNameOf(row)), Pitch::Fixed});
    return field;
}

void addLabel(Form& form, const Label& label, Twips place, Qt::Alignment side = Qt::AlignLeft) {
    if (label.name != nullptr) {
        form.addLabel(label.name, label.text, place, side | Qt::AlignVCenter);
    }
}

void placeRow(Form& form, const AttributeRow& row) {
    // Both labels take their top and height from the returned place. For check boxes that is the
    // frame, not the boxes, so the text is centred on the frame.
    const Twips input =
        row.input == CheckBoxes ? placeCheckBoxes(form, row) : placeField(form, row);
    const int inputRight = input.left + input.width;
    addLabel(form, row.caption, {captionLeft, input.top, inputLeft - captionLeft, input.height});
    addLabel(form, row.explanation, {inputRight, input.top, columnRight - inputRight, input.height},
             Qt::AlignRight);
}

} // namespace

void arrange(Form& form) {
    for (const Control& control : placedControls) {
        place(form, control);
    }
    for (const auto& [label, labelPlace] : placedLabels) {
        addLabel(form, label, labelPlace);
    }
    for (const AttributeRow& row : attributeRows) {
        placeRow(form, row);
    }

    // Each call puts next directly behind previous, so the chain has to be linked from front to
    // back. The first control has no predecessor and gets the focus instead.
    QWidget* previous = nullptr;
    for (const char* name : tabOrder) {
        QWidget* next = controlNamed(form, name);
        if (previous == nullptr) {
            next->setFocus();
        } else {
            QWidget::setTabOrder(previous, next);
        }
        previous = next;
    }
}

} // namespace editor
