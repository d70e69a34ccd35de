/*
 * Lets a user try a font and size on a sample text, see the space it takes on the printer, and
 * print it. The sample box's own font holds the current choice: the font list and the size field
 * write it, and measuring and printing copy it to the shared printer. Changes of text, font or
 * accepted size lead to BerekenOpnieuw(), which refreshes the information label.
 */
#include "app/frmPrintkeu.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <charconv>
#include <cmath>
#include <string>

#include "platform/Printing.h"
#include "platform/Twips.h"

namespace {
// The largest font size the platform's fonts take.
constexpr double kLargestFontSize = 1638;
}  // namespace

frmPrintkeu::frmPrintkeu() : QWidget(nullptr, Qt::Window) {
    setObjectName("frmPrintkeu");
    setWindowTitle(QStringLiteral("Form1"));
    twips::resizeTwips(this, 6840, 5220);

    TxbBrief = new QPlainTextEdit(QStringLiteral("Text1"), this);
    TxbBrief->setObjectName("TxbBrief");
    twips::setGeometryTwips(TxbBrief, 240, 180, 3195, 2775);
    CmbFonts = new QComboBox(this);
    CmbFonts->setObjectName("CmbFonts");
    CmbFonts->setEditable(true);
    // Typed text does not become a list item. The box must be editable for setEditText() to have
    // an effect.
    CmbFonts->setInsertPolicy(QComboBox::NoInsert);
    CmbFonts->setEditText(QStringLiteral("Combo1"));
    twips::setGeometryTwips(CmbFonts, 3660, 240, 2835, 315);
    LblCorps = new QLabel(QStringLiteral("Corps"), this);
    LblCorps->setObjectName("LblCorps");
    twips::setGeometryTwips(LblCorps, 3600, 2460, 735, 495);
    TxbCorps = new QLineEdit(this);
    TxbCorps->setObjectName("TxbCorps");
    twips::setGeometryTwips(TxbCorps, 4740, 2460, 975, 495);
    LblInfo = new QLabel(QStringLiteral("info"), this);
    LblInfo->setObjectName("LblInfo");
    LblInfo->setTextFormat(Qt::PlainText);
    LblInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    twips::setGeometryTwips(LblInfo, 240, 3180, 3015, 735);
    CmdAfdrukken = new QPushButton(QStringLiteral("Afdrukken"), this);
    CmdAfdrukken->setObjectName("CmdAfdrukken");
    twips::setGeometryTwips(CmdAfdrukken, 3720, 4320, 2775, 435);

    // This signal is sent for a user's choice only, so filling the list and setting its text from
    // code do not run the handler.
    connect(CmbFonts, &QComboBox::activated, this, [this](int index) { CmbFonts_Click(index); });
    connect(TxbBrief, &QPlainTextEdit::textChanged, this, [this] { TxbBrief_Change(); });
    connect(TxbCorps, &QLineEdit::textChanged, this, [this] { TxbCorps_Change(); });
    connect(CmdAfdrukken, &QPushButton::clicked, this, [this] { CmdAfdrukken_Click(); });

    Form_Load();
}

void frmPrintkeu::Form_Load() {
    platform::Printer& p = platform::printer();
    for (const QString& name : p.fontNames()) CmbFonts->addItem(name);
    // Set after the list is filled, because the first item added to an empty list becomes current
    // and replaces the text.
    CmbFonts->setEditText(QStringLiteral("Arial"));
    TxbBrief->setPlainText(QString());  // runs TxbBrief_Change
    TxbCorps->setText(QStringLiteral("10"));  // runs TxbCorps_Change: the sample's size becomes 10
    const QSizeF page = p.pageSizeTwips();
    // Written last: the two field changes above each run BerekenOpnieuw(), which would overwrite
    // the paper size.
    LblInfo->setText(QStringLiteral("Papierformaat in cm (b x h):\n") + centimetres(page.width()) +
                     QStringLiteral(" cm  x ") + centimetres(page.height()) + QStringLiteral("cm"));
}

void frmPrintkeu::BerekenOpnieuw() {
    platform::Printer& p = platform::printer();
    const QFont f = TxbBrief->font();
    // The printer object is shared, so font and size are set again before each measurement.
    p.setFontName(f.family());
    p.setFontSize(f.pointSizeF());
    const QSizeF size = p.textSizeTwips(TxbBrief->toPlainText());
    LblInfo->setText(QStringLiteral("deze regel neemt (b x h):\n") + centimetres(size.width()) +
                     QStringLiteral(" cm x ") + centimetres(size.height()) + QStringLiteral(" cm"));
}

void frmPrintkeu::CmbFonts_Click(int index) {
    // Guards itemText() against an index outside the list, such as the -1 that stands for no item.
    if (index < 0 || index >= CmbFonts->count()) return;
    // Must precede currentText() below, which returns the edit field's text in an editable box.
    CmbFonts->setEditText(CmbFonts->itemText(index));
    QFont f = TxbBrief->font();
    f.setFamily(CmbFonts->currentText());
    TxbBrief->setFont(f);
    BerekenOpnieuw();
}

void frmPrintkeu::TxbBrief_Change() { BerekenOpnieuw(); }

void frmPrintkeu::TxbCorps_Change() {
    // The field is often empty for a moment while a new size is typed; the sample then keeps its
    // last size.
    if (TxbCorps->text().isEmpty()) return;
    // A size the font cannot take (none, 0, negative, too large) is not set.
    const std::optional<double> size = leadingNumber(TxbCorps->text());
    // 1638 is still accepted and 1639 is not. After a refusal both the sample's font and the
    // information label stay unchanged.
    if (!size || !(*size > 0) || *size > kLargestFontSize) return;
    QFont f = TxbBrief->font();
    f.setPointSizeF(*size);
    TxbBrief->setFont(f);
    BerekenOpnieuw();
}

void frmPrintkeu::CmdAfdrukken_Click() {
    platform::Printer& p = platform::printer();
    const QFont f = TxbBrief->font();
    // Sets the font itself and does not rely on the last measurement having left it in the
    // printer.
    p.setFontName(f.family());
    p.setFontSize(f.pointSizeF());
    p.printLine(TxbBrief->toPlainText());
    // The sample is printed at once.
    p.endDoc();
}

QString frmPrintkeu::centimetres(double twips) {
    // There are about 567 twips in a centimetre: 11907 gives "21" and 1000 gives "1.763668". Seven
    // digits are about what a float holds, so rounding noise does not show.
    const float cm = static_cast<float>(twips / 567.0);
    return QString::number(static_cast<double>(cm), 'g', 7);
}

std::optional<double> frmPrintkeu::leadingNumber(const QString& text) {
    const std::string s = text.trimmed().toStdString();
    const char* first = s.data();
    const char* last = s.data() + s.size();
    // from_chars accepts neither leading blanks nor a plus sign, so both are removed first.
    if (first != last && *first == '+') ++first;
    double v = 0;
    const auto [end, ec] = std::from_chars(first, last, v, std::chars_format::general);
    // Text after the number is ignored, and the decimal sign is a point whatever the locale:
    // "12pt" and "12,5" both give 12. "abc" fails to parse, "1e999" is out of range, and "inf"
    // parses but is dropped by the finite check.
    if (ec != std::errc() || end == first || !std::isfinite(v)) return std::nullopt;
    return v;
}
