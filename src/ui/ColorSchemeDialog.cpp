/*
 * Builds the fixed-size colour scheme dialog: six caption-and-swatch rows, a coloured-labels check
 * box, and defaults, OK and Cancel buttons, with translatable texts. A swatch opens the picker on
 * a mouse release over it or its caption. It can also be reached with Tab and opened with Space,
 * Return or Enter through the dialog's event filter. Every change to a fill is followed by
 * nameSwatches, which names each swatch for accessibility after its caption and colour.
 * settingsToColorDialog loads a SettingsRecord and colorDialogToSettings reads the widgets back,
 * and setColorPicker can replace the system picker.
 */
#include "ui/ColorSchemeDialog.h"

#include "ui/Painters.h"
#include "ui/ViewWidgets.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QShowEvent>

#include <algorithm>

namespace velmora {

namespace {

// One row: object names for caption and swatch, the caption's top in pixels, and its text.
struct Row {
    const char* label;
    const char* swatch;
    int top;
    QString text;
};

// A default-constructed record supplies the colours onDefaults restores.
const SettingsRecord kDefaults{};

// A release counts only while the pointer is still over the widget, so dragging off cancels as
// with a button.
bool releasedInside(const QWidget* widget, const QMouseEvent* event)
{
    return widget->rect().contains(event->position().toPoint());
}

} // namespace

ColorSchemeDialog::ColorSchemeDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setUpFixedWindow(this, QStringLiteral("colorSchemeDialog"), tr("Выберите цвета:"), QSize(307, 276));

    colorsFrame = makeBevel(this, QRect(8, 8, 291, 225));

    const Row rows[] = {
        {"backgroundColorLabel", "backgroundSwatch", 17, tr("Цвет фона")},
        {"textColorLabel", "textSwatch", 50, tr("Цвет текста (и осей графика)")},
        {"physicalColorLabel", "physicalSwatch", 85, tr("Цвет Физического показателя")},
        {"emotionalColorLabel", "emotionalSwatch", 111, tr("Цвет Эмоционального показателя")},
        {"intellectualColorLabel", "intellectualSwatch", 137, tr("Цвет Интелектуального показателя")},
        {"creativeColorLabel", "creativeSwatch", 163, tr("Цвет Творческого показателя")},
    };
    // Addresses of the six member pointers in row order, so the loop can store each new swatch in
    // its member.
    ShapeWidget** swatchSlots[] = {&backgroundSwatch, &textSwatch, &physicalSwatch, &emotionalSwatch, &intellectualSwatch, &creativeSwatch};
    const QColor shadow = palette().color(QPalette::Dark);
    for (int i = 0; i < 6; ++i) {
        auto* label = new ClickLabel(rows[i].text, this);
        label->setObjectName(QLatin1String(rows[i].label));
        label->move(24, rows[i].top);
        fitToText(label);
        labels[i] = label;

        auto* swatch = new ShapeWidget(this);
        swatch->setObjectName(QLatin1String(rows[i].swatch));
        swatch->setGeometry(254, rows[i].top - 1, 25, 16);
        swatch->setRounded(true);
        swatch->setOutline(shadow, 2);
        swatch->setCursor(Qt::PointingHandCursor);
        // Reached with Tab and opened with Space or Enter, as a button is.
        swatch->setFocusPolicy(Qt::StrongFocus);
        // Repaints on focus changes so whatever the swatch draws for focus is redrawn.
        onEvent(swatch, QEvent::FocusIn, [swatch] { swatch->update(); });
        onEvent(swatch, QEvent::FocusOut, [swatch] { swatch->update(); });
        // The dialog sees the swatch's events first; eventFilter turns the activating keys into
        // pickColor.
        swatch->installEventFilter(this);
        *swatchSlots[i] = swatch;

        // Both the swatch and its caption open the picker for this same swatch.
        connect(swatch, &ShapeWidget::released, this, [this, swatch](QMouseEvent* event) {
            if (releasedInside(swatch, event))
                pickColor(swatch);
        });
        connect(label, &ClickLabel::released, this, [this, label, swatch](QMouseEvent* event) {
            if (releasedInside(label, event))
                pickColor(swatch);
        });
    }

    separatorLine = new QFrame(this);
    separatorLine->setObjectName(QStringLiteral("separatorLine"));
    separatorLine->setFrameShape(QFrame::HLine);
    separatorLine->setFrameShadow(QFrame::Sunken);
    separatorLine->setGeometry(16, 189, 275, 3);

    coloredLabelsCheck = new QCheckBox(tr("Использовать цветные подписи"), this);
    coloredLabelsCheck->setObjectName(QStringLiteral("coloredLabelsCheck"));
    coloredLabelsCheck->move(24, 201);
    fitToText(coloredLabelsCheck);

    defaultsButton = new QPushButton(tr("По умолчанию"), this);
    defaultsButton->setObjectName(QStringLiteral("defaultsButton"));
    // Wider only where a translation needs it: OK stands at 143.
    const int defaultsText = defaultsButton->fontMetrics().horizontalAdvance(defaultsButton->text());
    // If the text plus 2 fits in 97 the width stays 97; otherwise it is text + 12, capped at 129
    // so the right edge (8 + 129 = 137) stays 6 px short of OK at 143. A 110 px text gives 122,
    // and a 130 px text gives 129.
    defaultsButton->setGeometry(8, 242, defaultsText + 2 > 97 ? std::min(defaultsText + 12, 129) : 97, 26);
    defaultsButton->setAutoDefault(false);
    okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setGeometry(143, 242, 75, 26);
    // Only OK is a default button, so Return presses it rather than whichever other button has
    // focus.
    okButton->setDefault(true);
    cancelButton = new QPushButton(tr("Отмена"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setGeometry(224, 242, 75, 26);
    cancelButton->setAutoDefault(false);
    connect(defaultsButton, &QPushButton::clicked, this, &ColorSchemeDialog::onDefaults);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    // Named here already, so a swatch is never read without a name, even before any settings are
    // loaded.
    nameSwatches();

    // Cancelling the system dialog gives an invalid colour, which becomes no answer.
    picker_ = [](const QColor& initial, QWidget* owner) -> std::optional<QColor> {
        const QColor chosen = QColorDialog::getColor(initial, owner);
        if (!chosen.isValid())
            return std::nullopt;
        return chosen;
    };
}

void ColorSchemeDialog::settingsToColorDialog(const SettingsRecord& settings)
{
    backgroundSwatch->setFill(toQColor(settings.BackgroundColor));
    textSwatch->setFill(toQColor(settings.TextColor));
    physicalSwatch->setFill(toQColor(settings.PhysicalColor));
    emotionalSwatch->setFill(toQColor(settings.EmotionalColor));
    intellectualSwatch->setFill(toQColor(settings.IntellectualColor));
    creativeSwatch->setFill(toQColor(settings.CreativeColor));
    coloredLabelsCheck->setChecked(settings.ColoredLabels != 0);
    // The fills just changed, so the accessible names are rebuilt.
    nameSwatches();
}

void ColorSchemeDialog::colorDialogToSettings(SettingsRecord& settings) const
{
    // Only red, green and blue go back; any alpha is dropped.
    const auto colorOf = [](const ShapeWidget* swatch) {
        const QColor c = swatch->fill();
        return makeColor(c.red(), c.green(), c.blue());
    };
    settings.BackgroundColor = colorOf(backgroundSwatch);
    settings.TextColor = colorOf(textSwatch);
    settings.PhysicalColor = colorOf(physicalSwatch);
    settings.EmotionalColor = colorOf(emotionalSwatch);
    settings.IntellectualColor = colorOf(intellectualSwatch);
    settings.CreativeColor = colorOf(creativeSwatch);
    settings.ColoredLabels = coloredLabelsCheck->isChecked() ? 1 : 0;
}

void ColorSchemeDialog::pickColor(ShapeWidget* swatch)
{
    // The picker opens with its own last choice, not the swatch's colour.
    const std::optional<QColor> chosen = picker_(lastPicked_, this);
    // Cancelling, or an invalid answer, leaves the swatch, its name and the picker's memory
    // unchanged.
    if (!chosen || !chosen->isValid())
        return;
    lastPicked_ = *chosen;
    swatch->setFill(*chosen);
    // The name must follow the new colour.
    nameSwatches();
}

bool ColorSchemeDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Only the six swatches are matched, so these keys on any other watched object pass
            // on.
            for (ShapeWidget* swatch : swatches()) {
                if (swatch == watched) {
                    pickColor(swatch);
                    // Consuming the key keeps Return and Enter from also reaching the dialog and
                    // pressing OK.
                    return true;
                }
            }
        }
    }
    // Every other event goes on as usual.
    return QDialog::eventFilter(watched, event);
}

std::array<ShapeWidget*, 6> ColorSchemeDialog::swatches() const
{
    // Same order as the rows and labels, which nameSwatches relies on to pair each swatch with its
    // caption.
    return {backgroundSwatch, textSwatch, physicalSwatch, emotionalSwatch, intellectualSwatch, creativeSwatch};
}

void ColorSchemeDialog::nameSwatches()
{
    // What is only painted is read as the row's caption and the colour.
    const std::array<ShapeWidget*, 6> all = swatches();
    // QColor::name() gives "#rrggbb", so a background swatch filled white reads "Цвет фона:
    // #ffffff".
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i]->setAccessibleName(labels[i]->text() + QStringLiteral(": ") + all[i]->fill().name());
}

void ColorSchemeDialog::onDefaults()
{
    // Resets the six colours only; the check box keeps its state.
    backgroundSwatch->setFill(toQColor(kDefaults.BackgroundColor));
    textSwatch->setFill(toQColor(kDefaults.TextColor));
    physicalSwatch->setFill(toQColor(kDefaults.PhysicalColor));
    emotionalSwatch->setFill(toQColor(kDefaults.EmotionalColor));
    intellectualSwatch->setFill(toQColor(kDefaults.IntellectualColor));
    creativeSwatch->setFill(toQColor(kDefaults.CreativeColor));
    nameSwatches();
}

void ColorSchemeDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // System-sent shows, such as restoring from minimised, are skipped, so focus moves to the
    // check box only when the program shows the dialog.
    if (event->spontaneous())
        return;
    centerOnFirstShow(this, placed_);
    coloredLabelsCheck->setFocus();
}

} // namespace velmora
