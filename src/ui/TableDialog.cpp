#include "ui/TableDialog.h"

#include "export/HtmlTable.h"
#include "export/Templates.h"
#include "platform/Application.h"
#include "core/Prompter.h"
#include "ui/AppContext.h"
#include "ui/Painters.h"
#include "ui/ViewWidgets.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTextDocument>
#include <algorithm>
#include <exception>
#include <functional>

namespace velmora {

namespace {

// Ctrl+Tab types the tab character that Tab no longer types.
class TabCharacterTyping : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::ControlModifier) {
                static_cast<QPlainTextEdit*>(watched)->insertPlainText(QStringLiteral("\t"));
                return true;
            }
        }
        return false;
    }
};

QPlainTextEdit* makeTemplateBox(QWidget* parent, const QString& name, const QRect& geometry, const QString& file,
                         const QString& accessibleName)
{
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    box->setAccessibleName(accessibleName);
    // Tab moves on to the next control, as everywhere else; a tab
    // character is typed with Ctrl+Tab.
    box->setTabChangesFocus(true);
    box->installEventFilter(new TabCharacterTyping(box));
    box->setGeometry(geometry);
    box->setFrameShape(QFrame::NoFrame);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setToolTip(TableDialog::tr("Этот текст берётся из файла %1").arg(file));
    // Tab stops every eight average characters, as in a plain text box.
    box->setTabStopDistance(QFontMetricsF(box->font()).averageCharWidth() * 8);
    return box;
}

constexpr int kTypedColourLength = 7;

// Typing never makes a colour longer than seven characters, nor longer than
// it already is; a longer colour name read from its file stays whole.
void setColourText(QLineEdit* field, const QString& text)
{
    field->setMaxLength(std::max<int>(kTypedColourLength, text.size()));
    field->setText(text);
}

QLineEdit* makeColorField(QWidget* parent, const QString& name, int y, const QString& file,
                          const QString& accessibleName)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setAccessibleName(accessibleName);
    field->setGeometry(408, y, 60, 24);
    field->setMaxLength(kTypedColourLength);
    QObject::connect(field, &QLineEdit::textChanged, field, [field](const QString& text) {
        field->setMaxLength(std::max<int>(kTypedColourLength, text.size()));
    });
    field->setToolTip(TableDialog::tr("Этот текст берётся из файла %1").arg(file));
    return field;
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, int x, int y)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->move(x, y);
    fitToText(label);
    return label;
}

// A box cleared and given the text as one entry: the text and one line break.
void setTemplateBoxText(QPlainTextEdit* box, const QString& text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    box->setPlainText(shown + QLatin1Char('\n'));
}

QString templateText(const AppContext& context, const QString& file)
{
    return readTemplate(context.programFolder(), QStringLiteral("data/") + file);
}

} // namespace

TableDialog::TableDialog(AppContext& context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , context_(context)
{
    setUpFixedWindow(this, QStringLiteral("tableDialog"), tr("Параметры HTML таблицы"), QSize(600, 400));

    frame = makeBevel(this, QRect(8, 8, 585, 353));

    headTemplateEdit = makeTemplateBox(this, QStringLiteral("headTemplateEdit"), QRect(16, 16, 569, 137), kBeginTemplateFile,
                                tr("Начало страницы"));
    rowTemplateEdit = makeTemplateBox(this, QStringLiteral("rowTemplateEdit"), QRect(16, 160, 569, 113), kHeadTemplateFile,
                               tr("Заголовок таблицы"));
    tailTemplateEdit = makeTemplateBox(this, QStringLiteral("tailTemplateEdit"), QRect(16, 280, 289, 73), kEndTemplateFile,
                                tr("Конец страницы"));

    maxColorCaption = makeLabel(this, QStringLiteral("maxColorCaption"), tr("Цвет для max"), 320, 288);
    maxColorEdit = makeColorField(this, QStringLiteral("maxColorEdit"), 285, kMaxColourTemplateFile,
                                  tr("Цвет для max"));
    minColorCaption = makeLabel(this, QStringLiteral("minColorCaption"), tr("Цвет для min"), 320, 323);
    minColorEdit = makeColorField(this, QStringLiteral("minColorEdit"), 320, kMinColourTemplateFile,
                                  tr("Цвет для min"));
    dayCountCaption = makeLabel(this, QStringLiteral("dayCountCaption"), tr("Дней"), 496, 288);
    dayCountField = new CountField(this);
    dayCountField->setObjectName(QStringLiteral("dayCountField"));
    dayCountField->setGeometry(536, 285, 30, 24);
    dayCountField->setAccessibleName(tr("Дней"));
    maxColorCaption->setBuddy(maxColorEdit);
    minColorCaption->setBuddy(minColorEdit);
    dayCountCaption->setBuddy(dayCountField);

    makeButton = new QPushButton(tr("Сделать"), this);
    makeButton->setObjectName(QStringLiteral("makeButton"));
    makeButton->setGeometry(487, 316, 90, 37);
    makeButton->setFont(uiFont(15));
    makeButton->setDefault(true);
    connect(makeButton, &QPushButton::clicked, this, &TableDialog::onMake);

    cancelButton = new QPushButton(tr("Скрыть"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setGeometry(7, 364, 586, 33);
    cancelButton->setAutoDefault(false);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

QString TableDialog::templateBoxText(const QPlainTextEdit* box)
{
    // The raw text keeps every character as typed (no-break spaces too);
    // its paragraph separators become the CR LF of the template files.
    QString text = box->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

void TableDialog::prepareToShow()
{
    // Each template on its own: one unreadable file leaves only its field
    // empty, the others still fill.
    const auto fill = [this](const QString& file, const std::function<void(const QString&)>& show) {
        runReported([&] { show(templateText(context_, file)); });
    };
    fill(kBeginTemplateFile, [this](const QString& text) { setTemplateBoxText(headTemplateEdit, text); });
    fill(kEndTemplateFile, [this](const QString& text) { setTemplateBoxText(tailTemplateEdit, text); });
    fill(kHeadTemplateFile, [this](const QString& text) { setTemplateBoxText(rowTemplateEdit, text); });
    dayCountField->setValue(context_.settings().TableDays);
    fill(kMaxColourTemplateFile, [this](const QString& text) { setColourText(maxColorEdit, text); });
    fill(kMinColourTemplateFile, [this](const QString& text) { setColourText(minColorEdit, text); });
}

void TableDialog::makeTable()
{
    const QString positions = dayCountField->positions();
    int days = context_.settings().TableDays;
    if (positions.at(1) != QLatin1Char(' ')) // the second position blank: the stored count
        days = positions.trimmed().toInt();
    // A stored count above the cap (a hand-edited settings file) is capped
    // the same way as a typed one.
    if (days > kMaxTableDays) {
        days = kMaxTableDays;
        dayCountField->setValue(kMaxTableDays);
        context_.prompter().show(PromptKind::Plain, tableDaysCapText(), tr("А не много"));
    }

    TableTemplates templates;
    templates.begin = templateBoxText(headTemplateEdit);
    templates.end = templateBoxText(tailTemplateEdit);
    templates.head = templateBoxText(rowTemplateEdit);
    templates.maxColor = maxColorEdit->text();
    templates.minColor = minColorEdit->text();
    if (!templatesComplete(templates)) {
        context_.prompter().show(PromptKind::Plain, missingTemplatesText(), tr("Ошибка"));
        return;
    }

    makeHtmlTable(context_.programFolder(), context_.currentCaption(), days, templates, context_.viewedDate(),
              context_.currentBirthDate(), context_.algorithm(), context_.documentOpener());
}

void TableDialog::onMake()
{
    std::exception_ptr failure;
    try {
        makeTable();
    } catch (...) {
        failure = std::current_exception();
    }
    // The button carries the OK result: the dialog closes in every case,
    // then a failure goes to the error report (not up through the button).
    accept();
    if (failure)
        runReported([failure]() { std::rethrow_exception(failure); });
}

void TableDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    centerOnFirstShow(this, placed_);
    prepareToShow();
}

} // namespace velmora
