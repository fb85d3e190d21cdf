/*
 * Builds a fixed-size modal dialog at absolute positions, holding six caption-and-swatch rows for
 * the scheme's colours, a coloured-labels check box, and defaults, OK and Cancel buttons.
 * Releasing the mouse over a swatch or its caption opens the colour picker for that swatch. A
 * valid choice then repaints the swatch and is remembered as the picker's next starting colour.
 * SettingsToColorDialog loads a SettingsRecord into the widgets, and ColorDialogToSettings reads
 * them back after the dialog closes.
 */
#include "ui/ColorDlg.h"

#include "ui/Painters.h"
#include "ui/ViewWidgets.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFrame>
#include <QMouseEvent>
#include <QPushButton>
#include <QShowEvent>

namespace velmora {

namespace {

// One row of the dialog: object names for the caption and the swatch, the caption's top edge in
// pixels, and its text.
struct Row {
    const char* label;
    const char* swatch;
    int top;
    QString text;
};

// A default-constructed record supplies the colours Button1Click restores.
const SettingsRecord kDefaults{};

// A release counts only if the pointer is still over the widget, so pressing and then dragging off
// cancels, as with a button; position() is in the widget's own coordinates.
bool releasedInside(const QWidget* widget, const QMouseEvent* event)
{
    return widget->rect().contains(event->position().toPoint());
}

} // namespace

TColorSelecDlg::TColorSelecDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setUpFixedWindow(this, QStringLiteral("ColorSelecDlg"), QStringLiteral("Выберите цвета:"), QSize(307, 276));

    Bevel1 = makeBevel(this, QRect(8, 8, 291, 225));

    const Row rows[] = {
        {"Label1", "spFon", 17, QStringLiteral("Цвет фона")},
        {"Label2", "spText", 50, QStringLiteral("Цвет текста (и осей графика)")},
        {"Label3", "spFiz", 85, QStringLiteral("Цвет Физического показателя")},
        {"Label4", "spEm", 111, QStringLiteral("Цвет Эмоционального показателя")},
        {"Label5", "spInt", 137, QStringLiteral("Цвет Интелектуального показателя")},
        {"Label6", "spTvor", 163, QStringLiteral("Цвет Творческого показателя")},
    };
    // Addresses of the six member pointers in row order, so the loop can store each new swatch in
    // its member.
    ShapeWidget** swatchSlots[] = {&spFon, &spText, &spFiz, &spEm, &spInt, &spTvor};
    const QColor shadow = palette().color(QPalette::Dark);
    for (int i = 0; i < 6; ++i) {
        auto* label = new ClickLabel(rows[i].text, this);
        label->setObjectName(QLatin1String(rows[i].label));
        label->move(24, rows[i].top);
        fitToText(label);
        labels[i] = label;

        auto* swatch = new ShapeWidget(this);
        swatch->setObjectName(QLatin1String(rows[i].swatch));
        // Each swatch sits at x 254, one pixel above its caption's top.
        swatch->setGeometry(254, rows[i].top - 1, 25, 16);
        swatch->setRounded(true);
        swatch->setOutline(shadow, 2);
        swatch->setCursor(Qt::PointingHandCursor);
        *swatchSlots[i] = swatch;

        // Both the swatch and its caption open the picker for this same swatch, captured by
        // pointer.
        connect(swatch, &ShapeWidget::released, this, [this, swatch](QMouseEvent* event) {
            if (releasedInside(swatch, event))
                pickColor(swatch);
        });
        connect(label, &ClickLabel::released, this, [this, label, swatch](QMouseEvent* event) {
            if (releasedInside(label, event))
                pickColor(swatch);
        });
    }

    Bevel2 = new QFrame(this);
    Bevel2->setObjectName(QStringLiteral("Bevel2"));
    Bevel2->setFrameShape(QFrame::HLine);
    Bevel2->setFrameShadow(QFrame::Sunken);
    Bevel2->setGeometry(16, 189, 275, 3);

    CheckBox1 = new QCheckBox(QStringLiteral("Использовать цветные подписи"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->move(24, 201);
    fitToText(CheckBox1);

    Button1 = new QPushButton(QStringLiteral("По умолчанию"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(8, 242, 97, 26);
    Button1->setAutoDefault(false);
    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(143, 242, 75, 26);
    // Only OK is a default button; the others have autoDefault off so that Return presses OK, not
    // whichever of them has focus.
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("Отмена"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setGeometry(224, 242, 75, 26);
    BitBtn2->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, &TColorSelecDlg::Button1Click);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

    // Cancelling the system dialog makes getColor give an invalid colour, which the picker turns
    // into no answer.
    picker_ = [](const QColor& initial, QWidget* owner) -> std::optional<QColor> {
        const QColor chosen = QColorDialog::getColor(initial, owner);
        if (!chosen.isValid())
            return std::nullopt;
        return chosen;
    };
}

void TColorSelecDlg::SettingsToColorDialog(const SettingsRecord& settings)
{
    // ColoredLabels counts as on for any nonzero value.
    spFon->setFill(toQColor(settings.BackgroundColor));
    spText->setFill(toQColor(settings.TextColor));
    spFiz->setFill(toQColor(settings.PhysicalColor));
    spEm->setFill(toQColor(settings.EmotionalColor));
    spInt->setFill(toQColor(settings.IntellectualColor));
    spTvor->setFill(toQColor(settings.CreativeColor));
    CheckBox1->setChecked(settings.ColoredLabels != 0);
}

void TColorSelecDlg::ColorDialogToSettings(SettingsRecord& settings) const
{
    // Only red, green and blue go back; any alpha in a fill is dropped.
    const auto colorOf = [](const ShapeWidget* swatch) {
        const QColor c = swatch->fill();
        return makeColor(c.red(), c.green(), c.blue());
    };
    settings.BackgroundColor = colorOf(spFon);
    settings.TextColor = colorOf(spText);
    settings.PhysicalColor = colorOf(spFiz);
    settings.EmotionalColor = colorOf(spEm);
    settings.IntellectualColor = colorOf(spInt);
    settings.CreativeColor = colorOf(spTvor);
    // Stored as 1 or 0, whatever nonzero value it was loaded with.
    settings.ColoredLabels = CheckBox1->isChecked() ? 1 : 0;
}

void TColorSelecDlg::pickColor(ShapeWidget* swatch)
{
    // The picker opens with its own last choice, not the swatch's colour.
    const std::optional<QColor> chosen = picker_(lastPicked_, this);
    // Cancelling, or an invalid answer, leaves both the swatch and the picker's memory unchanged.
    if (!chosen || !chosen->isValid())
        return;
    lastPicked_ = *chosen;
    swatch->setFill(*chosen);
}

void TColorSelecDlg::Button1Click()
{
    // Resets the six colours only, leaving the check box as it is; nothing reaches a
    // SettingsRecord until ColorDialogToSettings is called.
    spFon->setFill(toQColor(kDefaults.BackgroundColor));
    spText->setFill(toQColor(kDefaults.TextColor));
    spFiz->setFill(toQColor(kDefaults.PhysicalColor));
    spEm->setFill(toQColor(kDefaults.EmotionalColor));
    spInt->setFill(toQColor(kDefaults.IntellectualColor));
    spTvor->setFill(toQColor(kDefaults.CreativeColor));
}

void TColorSelecDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Shows sent by the system, such as restoring from minimised, are spontaneous and skipped, so
    // focus moves to the check box only when the program shows the dialog.
    if (event->spontaneous())
        return;
    centerOnFirstShow(this, placed_);
    CheckBox1->setFocus();
}

} // namespace velmora
