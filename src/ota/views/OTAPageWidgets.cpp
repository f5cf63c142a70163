#include "ota/views/OTAPageWidgets.h"

#include "kit/ToastNote.h"
#include "kit/VeskTextScale.h"
#include "platform/BoundedImageReader.h"
#include "platform/DelayTimer.h"
#include "platform/OffThreadTask.h"
#include "platform/PlatformWords.h"
#include "ui/FieldLength.h"
#include "ui/DeferredContent.h"
#include "ui/LayoutEmptying.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFont.h"
#include "ui/VeskForm.h"
#include "ui/VeskLabel.h"
#include "ui/VeskLoading.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbol.h"
#include "ui/VeskTextSelection.h"
#include "ui/VeskToast.h"
#include "ui/VeskWrappedText.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QShortcut>
#include <QTextDocument>
#include <QVBoxLayout>

// ---- OTALabeledField

OTALabeledField::OTALabeledField(const QString &title, QWidget *content, QWidget *parent) : QWidget(parent) {
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(5);
    m_title = new VeskLabel(title, 11.5, QFont::Medium, VeskColor::inkSecondary, this);
    // A title that runs longer than its field (a translation, a larger text size) takes a second
    // line rather than losing its end. Beside other fields it takes the height they leave over,
    // its lines at the bottom, so the fields of a row stay on one line under titles of one or two.
    m_title->setWrap(true);
    m_title->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    column->addWidget(m_title, 1);
    column->addWidget(content);
    nameFieldByLabel(content, title);
    m_note = new VeskLabel(QString(), 11, QFont::Normal, VeskColor::bad, this);
    m_note->setWrap(true);
    m_note->hide();
    column->addWidget(m_note);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void OTALabeledField::setFlagged(bool flagged) {
    m_flagged = flagged;
    restyle();
}

void OTALabeledField::setNote(const std::optional<QString> &note) {
    m_note->setText(note.value_or(QString()));
    m_note->setVisible(note.has_value());
    restyle();
}

void OTALabeledField::keepNoteRoom() {
    QSizePolicy policy = m_note->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    m_note->setSizePolicy(policy);
}

std::optional<QString> OTALabeledField::note() const {
    return m_note->isVisibleTo(const_cast<OTALabeledField *>(this)) ? std::optional<QString>(m_note->text()) : std::nullopt;
}

void OTALabeledField::restyle() {
    const bool alert = m_flagged || !m_note->isHidden();
    m_title->setFontSpec(11.5, alert ? QFont::DemiBold : QFont::Medium);
    m_title->setColor(alert ? VeskColor::bad : VeskColor::inkSecondary);
}

// ---- OTATextField

OTATextField::OTATextField(const QString &placeholder, bool monospacedWhenFilled, QWidget *parent)
    : QLineEdit(parent), m_monospacedWhenFilled(monospacedWhenFilled) {
    FieldLength::hold(this, FieldLength::line);
    setPlaceholderText(placeholder);
    m_chrome = new VeskFieldChrome(this, false, parent);
    // After the chrome's own styling, which sets its standard field font.
    VeskStyle::follow(this, [this] { restyle(); });
    connect(this, &QLineEdit::textChanged, this, [this] { restyle(); });
}

void OTATextField::show(const QString &text) {
    if (this->text() != text)
        setText(text);
}

bool OTATextField::isMonospaced() const { return m_monospacedWhenFilled && !text().isEmpty(); }

void OTATextField::restyle() { setFont(VeskFont::scaled(12, QFont::Normal, isMonospaced())); }

// ---- OTANotesEditor

OTANotesEditor::OTANotesEditor(QWidget *parent) : VeskTextBox(FieldLength::page, parent) {
    setFrameShape(QFrame::NoFrame);
    setTabChangesFocus(true);
    viewport()->setAutoFillBackground(false);
    setMinimumHeight(52);
    setMaximumHeight(90);
    m_chrome = new VeskFieldChrome(this, false, parent);
    VeskStyle::follow(this, [this] { setFont(VeskFont::scaled(12)); });
}

void OTANotesEditor::show(const QString &text) {
    if (toPlainText() != text)
        setPlainText(text);
}

QSize OTANotesEditor::sizeHint() const { return {VeskTextBox::sizeHint().width(), 52}; }

namespace {

// A QR code or an app icon the program made: a few hundred pixels a side.
constexpr int madePictureLimitMB = 16;

} // namespace

// ---- OTAResolvedURLLabel

namespace {
// A flat button holding one symbol.
class SymbolButton : public QAbstractButton {
public:
    SymbolButton(QString symbol, QWidget *parent) : QAbstractButton(parent), m_symbol(std::move(symbol)) {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::NoFocus);
    }
    void setSymbol(const QString &symbol) {
        m_symbol = symbol;
        update();
    }
    QSize sizeHint() const override { return {18, 18}; }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        VeskSymbol::paint(painter, m_symbol, QRectF(2, 2, 14, 14), VeskPalette::inkSecondary());
    }

private:
    QString m_symbol;
};
} // namespace

OTAResolvedURLLabel::OTAResolvedURLLabel(const QString &kind, QWidget *parent) : QWidget(parent) {
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(8, 4, 8, 4);
    row->setSpacing(6);
    row->addWidget(new VeskTag(kind, VeskColor::inkSecondary, VeskTint(VeskColor::sunken), this), 0, Qt::AlignVCenter);
    m_text = new VeskLabel(QString(), 11.5, QFont::Normal, VeskColor::ink, this);
    m_text->setFontSpec(11.5, QFont::Normal, true);
    m_text->setElide(Qt::ElideMiddle);
    m_text->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    row->addWidget(m_text, 1, Qt::AlignVCenter);
    auto *copy = new SymbolButton(QStringLiteral("doc.on.doc"), this);
    copy->setToolTip(tr("설치 파일 주소 복사"));
    connect(copy, &QAbstractButton::clicked, this, [this, copy] {
        if (QClipboard *clipboard = QGuiApplication::clipboard())
            clipboard->setText(m_address);
        // A check mark for a moment says the copy happened.
        copy->setSymbol(QStringLiteral("checkmark"));
        DelayTimer::singleShot(std::chrono::milliseconds(1200), copy, [copy] { copy->setSymbol(QStringLiteral("doc.on.doc")); });
    });
    m_copy = copy;
    row->addWidget(copy, 0, Qt::AlignVCenter);
    setMaximumWidth(420);
    // The section's title line is as tall before an address is typed as after.
    QSizePolicy policy = sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    setSizePolicy(policy);
    hide();
    VeskStyle::follow(this);
}

void OTAResolvedURLLabel::setAddress(const QString &address) {
    m_address = address;
    m_text->setText(address);
    m_text->setToolTip(address.toHtmlEscaped());
    setVisible(!address.isEmpty());
}

void OTAResolvedURLLabel::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    VeskStyle::fillAndStroke(painter, VeskStyle::rounded(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 7), Qt::transparent,
                             VeskPalette::hairline());
}

// ---- QRThumbnail

QRThumbnail::QRThumbnail(const QString &path, int side, QWidget *parent) : QWidget(parent), m_side(side) {
    setFixedSize(side, side);
    setPath(path);
    VeskStyle::follow(this);
}

void QRThumbnail::setPath(const QString &path) {
    if (path == m_path && (isLoaded() || m_isLoading))
        return;
    m_path = path;
    m_image = QImage();
    m_isLoading = true;
    // Only the newest read applies; an older one runs to its end and is dropped.
    const ResultGuard guard(this, m_reads);
    runOffThread([path] { return BoundedImageReader(path, madePictureLimitMB).read().value_or(QImage()); }).then(this, [this, guard](const Outcome<QImage> &image) {
        if (!guard.stillCurrent())
            return;
        m_isLoading = false;
        m_image = image.valueOr(QImage());
        update();
    });
    update();
}

void QRThumbnail::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = VeskStyle::rounded(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6);
    if (m_image.isNull()) {
        const double symbol = m_side * 0.4;
        VeskSymbol::paint(painter, QStringLiteral("qrcode"),
                          QRectF((m_side - symbol) / 2, (m_side - symbol) / 2, symbol, symbol), VeskPalette::inkTertiary());
    } else {
        painter.save();
        painter.setClipPath(shape);
        // Nearest-neighbour: the modules stay crisp squares.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(rect(), m_image);
        painter.restore();
    }
    painter.setPen(QPen(VeskPalette::hairline(), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);
}

// ---- OTAMakeRow

OTAMakeRow::OTAMakeRow(QString defaultHelp, std::function<void()> make, QWidget *parent)
    : QWidget(parent), m_defaultHelp(std::move(defaultHelp)) {
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(12);
    m_layout->addStretch(1);
    m_button = new VeskFilledButton(tr("설치 파일 만들기"), 38, this);
    m_button->setSymbol(QStringLiteral("qrcode"));
    m_layout->addWidget(m_button, 0, Qt::AlignVCenter);
    connect(m_button, &QAbstractButton::clicked, this, [make] { make(); });

    // The busy label sits inside the button: the small loading animation and "만드는 중…".
    m_busy = new QWidget(m_button);
    m_busy->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *busy = new QHBoxLayout(m_busy);
    busy->setContentsMargins(16, 0, 16, 0);
    busy->setSpacing(6);
    busy->addStretch(1);
    busy->addWidget(new VeskLoadingIndicator(std::nullopt, std::nullopt, VeskLoadingIndicator::ControlSize::small, m_busy), 0,
                    Qt::AlignVCenter);
    busy->addWidget(new VeskLabel(tr("만드는 중…"), 13.5, QFont::DemiBold, VeskColor::inkTertiary, m_busy), 0, Qt::AlignVCenter);
    busy->addStretch(1);
    m_busy->hide();

    // Ctrl+Return (⌘↩ on the Mac) presses the button while the page is on screen.
    for (const QKeySequence &keys : {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
        auto *shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this] {
            if (m_button->isEnabled() && isVisible())
                m_button->click();
        });
    }
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

QAbstractButton *OTAMakeRow::button() const { return m_button; }

QString OTAMakeRow::messageText() const { return m_messageKey; }

void OTAMakeRow::refresh(const std::optional<QString> &blockingReason, bool isGenerating, const QString &generateError) {
    QString key;
    if (!generateError.isEmpty())
        key = QStringLiteral("bad:") + generateError;
    else if (blockingReason && !isGenerating)
        key = QStringLiteral("reason:") + *blockingReason;
    if (key != m_messageKey) {
        m_messageKey = key;
        delete m_message;
        m_message = nullptr;
        if (!generateError.isEmpty()) {
            m_message = new VeskNotice(generateError, VeskTone::bad, this);
        } else if (!key.isEmpty()) {
            auto *text = new VeskLabel(*blockingReason, 12, QFont::Normal, VeskColor::inkSecondary, this);
            text->setWrap(true);
            m_message = text;
        }
        if (m_message) {
            m_message->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
            m_layout->insertWidget(0, m_message, 1, Qt::AlignVCenter);
        }
    }
    m_button->setEnabled(!blockingReason.has_value());
    m_button->setToolTip(blockingReason.value_or(m_defaultHelp).toHtmlEscaped());
    m_busy->setVisible(isGenerating);
    m_button->setText(isGenerating ? QString() : tr("설치 파일 만들기"));
    m_button->setSymbol(isGenerating ? QString() : QStringLiteral("qrcode"));
    m_button->setMinimumWidth(isGenerating ? m_busy->sizeHint().width() : 0);
    m_busy->setGeometry(m_button->rect());
}

// ---- OTAResultPanel

namespace {
// The placeholder's sunken box with a large QR symbol.
class QRPlaceholder : public QWidget {
public:
    explicit QRPlaceholder(QWidget *parent) : QWidget(parent) {
        setFixedHeight(180);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        VeskStyle::follow(this);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(VeskStyle::rounded(QRectF(rect()), 10), VeskPalette::resolve(VeskColor::sunken, 0.6));
        const double side = 40 * 1.15;
        VeskSymbol::paint(painter, QStringLiteral("qrcode"),
                          QRectF((width() - side) / 2, (height() - side) / 2, side, side), VeskPalette::inkTertiary(),
                          QFont::Light);
    }
};

// A box on the page background that holds a text.
class InsetBox : public QWidget {
public:
    InsetBox(QWidget *content, QWidget *parent) : QWidget(parent) {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(10, 8, 10, 8);
        layout->addWidget(content);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        VeskStyle::follow(this);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(VeskStyle::rounded(QRectF(rect()), 8), VeskPalette::canvas());
    }
};

class Divider : public QWidget {
public:
    explicit Divider(QWidget *parent) : QWidget(parent) {
        setFixedHeight(1);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        VeskStyle::follow(this);
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), VeskPalette::hairline()); }
};
} // namespace

OTAResultPanel::OTAResultPanel(std::function<void()> copy, std::function<void()> reveal, QWidget *parent)
    : QWidget(parent), m_copy(std::move(copy)), m_reveal(std::move(reveal)) {
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    // The column keeps its width, but a larger text size widens it to what its caption and its
    // two buttons need side by side: a fixed 360 cut them at 150 %.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    rebuild();
}

namespace {
constexpr int resultColumnWidth = 360;
} // namespace

QSize OTAResultPanel::minimumSizeHint() const {
    const QSize needed = QWidget::minimumSizeHint();
    return {std::max(resultColumnWidth, needed.width()), needed.height()};
}

QSize OTAResultPanel::sizeHint() const {
    return {minimumSizeHint().width(), QWidget::sizeHint().height()};
}

void OTAResultPanel::setContent(const std::optional<OTAResultContent> &content) {
    if (m_built && content == m_content)
        return;
    m_content = content;
    rebuild();
}

void OTAResultPanel::rebuild() {
    m_built = true;
    delete m_surface;
    m_surface = new VeskSurface(QMargins(20, 18, 20, 18), m_content ? 12 : 10, this);
    m_layout->addWidget(m_surface, 0, Qt::AlignTop);
    QVBoxLayout *items = m_surface->contentLayout();
    // Items take the panel's whole width, so wrapping texts get their height for that width.
    items->setAlignment(Qt::Alignment());
    if (!m_content) {
        items->addWidget(new VeskSectionTitle(tr("결과"), QStringLiteral("qrcode"), nullptr, m_surface));
        items->addWidget(new QRPlaceholder(m_surface));
        auto *hint = new VeskLabel(tr("설치 파일을 만들면 QR 코드와 설치 주소가 여기에 표시됩니다."), 12, QFont::Normal,
                                   VeskColor::inkSecondary, m_surface);
        hint->setWrap(true);
        items->addWidget(hint);
        return;
    }
    const OTAResultContent &c = *m_content;
    auto *success = new QWidget(m_surface);
    auto *successRow = new QHBoxLayout(success);
    successRow->setContentsMargins(0, 0, 0, 0);
    successRow->setSpacing(8);
    successRow->addWidget(new VeskStatusIcon(VeskTone::ok, 16, success));
    successRow->addWidget(new VeskLabel(tr("설치 파일을 만들었습니다"), 13.5, QFont::DemiBold, VeskColor::ink, success));
    successRow->addStretch(1);
    items->addWidget(success);

    if (c.qrPath) {
        auto *qr = new QWidget(m_surface);
        auto *column = new QVBoxLayout(qr);
        column->setContentsMargins(0, 4, 0, 4);
        column->setSpacing(6);
        column->addWidget(new QRThumbnail(*c.qrPath, 168, qr), 0, Qt::AlignHCenter);
        auto *caption = new VeskLabel(c.qrCaption, 11.5, QFont::Normal, VeskColor::inkSecondary, qr);
        caption->setAlignment(Qt::AlignCenter);
        caption->setWrap(true);
        // The whole column's width, centred within it: an aligned item would get the height of
        // its lines at the column's width but be laid out narrower, and lose its second line.
        column->addWidget(caption);
        qr->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        items->addWidget(qr);
    }

    auto *address = new QWidget(m_surface);
    auto *addressColumn = new QVBoxLayout(address);
    addressColumn->setContentsMargins(0, 0, 0, 0);
    addressColumn->setSpacing(5);
    addressColumn->addWidget(new VeskLabel(c.addressCaption, 11.5, QFont::Medium, VeskColor::inkSecondary, address));
    addressColumn->addWidget(new InsetBox(new VeskWrappedText(c.address, 11.5, true, VeskColor::ink, 3), address));
    items->addWidget(address);

    auto *buttons = new QWidget(m_surface);
    auto *buttonRow = new QHBoxLayout(buttons);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(8);
    auto *copy = new VeskOutlineButton(tr("주소 복사"), false, 30, buttons);
    copy->setSymbol(QStringLiteral("link"));
    connect(copy, &QAbstractButton::clicked, this, [this] { m_copy(); });
    auto *reveal = new VeskOutlineButton(PlatformWords::revealInFileManager(), false, 30, buttons);
    reveal->setSymbol(QStringLiteral("folder"));
    connect(reveal, &QAbstractButton::clicked, this, [this] { m_reveal(); });
    buttonRow->addStretch(1);
    buttonRow->addWidget(copy);
    buttonRow->addWidget(reveal);
    buttonRow->addStretch(1);
    items->addWidget(buttons);

    for (const QString &warning : c.warnings)
        items->addWidget(new VeskNotice(warning, VeskTone::warn, m_surface));
    items->addWidget(new Divider(m_surface));

    auto *upload = new QWidget(m_surface);
    auto *list = new QVBoxLayout(upload);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(6);
    auto *heading = new VeskLabel(c.uploadHeading, 11.5, QFont::DemiBold, VeskColor::inkSecondary, upload);
    heading->setWrap(true);
    heading->setMaxLines(2);
    list->addWidget(heading);
    for (const QString &name : c.fileNames) {
        auto *row = new QWidget(upload);
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(7);
        line->addWidget(new VeskSymbolView(QStringLiteral("checkmark"), 10, QFont::Bold, VeskColor::ok, true, 1.15, row));
        auto *label = new VeskLabel(name, 11.5, QFont::Normal, VeskColor::ink, row);
        label->setFontSpec(11.5, QFont::Normal, true);
        label->setElide(Qt::ElideMiddle);
        line->addWidget(label, 1);
        list->addWidget(row);
    }
    if (c.digestLine) {
        list->addWidget(new VeskWrappedText(*c.digestLine, 10.5, true, VeskColor::inkTertiary, 0, upload));
    }
    items->addWidget(upload);
}

// ---- OTAArtifactRow

// The artifact's icon: the app icon read from it, else a document symbol.
class OTAArtifactIcon : public QWidget {
public:
    OTAArtifactIcon(int width, QWidget *parent) : QWidget(parent), m_width(width) {
        setFixedSize(width, width);
        VeskStyle::follow(this);
    }
    void show(const QString &symbol, const std::optional<QByteArray> &png) {
        m_symbol = symbol;
        m_image = png ? BoundedImageReader(*png, madePictureLimitMB).read().value_or(QImage()) : QImage();
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (!m_image.isNull()) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.setClipPath(VeskStyle::rounded(QRectF(rect()), 8));
            painter.drawImage(rect(), m_image);
            return;
        }
        const double side = 22 * VeskTextScale::factor() * 1.15;
        VeskSymbol::paint(painter, m_symbol, QRectF((width() - side) / 2, (height() - side) / 2, side, side),
                          VeskPalette::ink(), QFont::Normal);
    }

private:
    int m_width;
    QString m_symbol;
    QImage m_image;
};

OTAArtifactRow::OTAArtifactRow(Texts texts, int iconWidth, bool wrapTexts, std::function<void()> choose, QWidget *parent)
    : QWidget(parent), m_texts(std::move(texts)) {
    auto *line = new QHBoxLayout(this);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(12);
    m_icon = new OTAArtifactIcon(iconWidth, this);
    line->addWidget(m_icon, 0, Qt::AlignVCenter);
    auto *column = new QVBoxLayout;
    column->setSpacing(2);
    m_title = new VeskLabel(QString(), 14, QFont::DemiBold, VeskColor::ink, this);
    m_subtitle = new VeskLabel(QString(), 11.5, QFont::Normal, VeskColor::inkSecondary, this);
    for (VeskLabel *label : {m_title, m_subtitle}) {
        if (wrapTexts)
            label->setWrap(true);
        else
            label->setElide(Qt::ElideMiddle);
        column->addWidget(label);
    }
    line->addLayout(column, 1);
    line->addSpacing(12);
    auto *filled = new VeskFilledButton(m_texts.chooseFirst, 32, this);
    filled->setSymbol(QStringLiteral("folder"));
    auto *outline = new VeskOutlineButton(m_texts.chooseAnother, false, 30, this);
    outline->setSymbol(QStringLiteral("folder"));
    m_filled = filled;
    m_outline = outline;
    for (QAbstractButton *button : {m_filled, m_outline}) {
        connect(button, &QAbstractButton::clicked, this, [choose] { choose(); });
        line->addWidget(button, 0, Qt::AlignVCenter);
    }
    refresh(QString(), QString(), std::nullopt);
}

void OTAArtifactRow::refresh(const QString &path, const QString &subtitle, const std::optional<QByteArray> &iconPNG) {
    const bool chosen = !path.isEmpty();
    m_icon->show(chosen ? QStringLiteral("doc") : QStringLiteral("arrow.down.doc"), iconPNG);
    m_title->setText(chosen ? QFileInfo(path).fileName() : m_texts.emptyTitle);
    m_subtitle->setText(chosen ? subtitle : m_texts.emptySubtitle);
    m_subtitle->setToolTip(path.toHtmlEscaped());
    m_filled->setVisible(!chosen);
    m_outline->setVisible(chosen);
}

QString OTAArtifactRow::title() const { return m_title->text(); }
QString OTAArtifactRow::subtitle() const { return m_subtitle->text(); }
bool OTAArtifactRow::showsFilledButton() const { return !m_filled->isHidden(); }

// ---- OTANoticeColumn

OTANoticeColumn::OTANoticeColumn(int spacing, QWidget *parent) : QWidget(parent) {
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(spacing);
    hide();
}

void OTANoticeColumn::setNotices(const QList<QPair<QString, FindingTone>> &notices) {
    QStringList texts;
    QList<FindingTone> tones;
    for (const auto &notice : notices) {
        texts << notice.first;
        tones << notice.second;
    }
    if (texts == m_texts && tones == m_tones)
        return;
    m_texts = texts;
    m_tones = tones;
    LayoutEmptying::empty(m_layout, LayoutEmptying::Disposal::now);
    for (const auto &notice : notices)
        m_layout->addWidget(new VeskNotice(notice.first, notice.second, this));
    setVisible(!notices.isEmpty());
}

// ---- helpers

QWidget *makeOTAFieldRow(QWidget *parent, std::initializer_list<QWidget *> fields) {
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    // Each field as tall as the row: a field under a one-line title lines up with one under two.
    for (QWidget *field : fields)
        layout->addWidget(field, 1);
    return row;
}

QWidget *makeOTAColumns(QWidget *parent, const QList<QWidget *> &formBlocks, QWidget *results) {
    auto *columns = new QWidget(parent);
    auto *row = new QHBoxLayout(columns);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    auto *form = new QWidget(columns);
    auto *formColumn = new QVBoxLayout(form);
    formColumn->setContentsMargins(0, 0, 0, 0);
    formColumn->setSpacing(16);
    int index = 1;
    for (QWidget *block : formBlocks) {
        formColumn->addWidget(block);
        VeskReveal::apply(block, index++);
    }
    formColumn->addStretch(1);
    row->addWidget(form, 1, Qt::AlignTop);
    row->addWidget(results, 0, Qt::AlignTop);
    VeskReveal::apply(results, 5);
    return columns;
}

QWidget *makeOTAReadingRow(const QString &text, QWidget *parent) {
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(new VeskLoadingIndicator(std::nullopt, std::nullopt, VeskLoadingIndicator::ControlSize::small, row));
    layout->addWidget(new VeskLabel(text, 11.5, QFont::Normal, VeskColor::inkSecondary, row));
    layout->addStretch(1);
    return row;
}

QCheckBox *makeOTACheckBox(const QString &label, QWidget *parent) {
    auto *box = new QCheckBox(label, parent);
    VeskStyle::follow(box, [box] {
        box->setFont(VeskFont::scaled(12.5));
        VeskStyle::setTextColor(box, VeskPalette::ink());
    });
    return box;
}

QString otaDisplayFolder(const QString &filePath) {
    const QString folder = QFileInfo(filePath).path();
    const QString home = QDir::homePath();
    if (folder == home)
        return QStringLiteral("~");
    // Only a whole path component matches: /home/devtools is not inside /home/dev.
    if (folder.startsWith(home + QLatin1Char('/')))
        return QLatin1Char('~') + folder.mid(home.size());
    return folder;
}

// ---- OTAPageFrame

OTAPageFrame::OTAPageFrame(const QString &title, const QString &description,
                           std::function<QWidget *(QWidget *)> columns, QWidget *parent)
    : QWidget(parent) {
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    outer->addWidget(m_scroll);

    auto *content = new QWidget(m_scroll);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(28, 22, 28, 22);
    column->setSpacing(16);
    auto *header = new QWidget(content);
    auto *headerColumn = new QVBoxLayout(header);
    headerColumn->setContentsMargins(0, 0, 0, 0);
    headerColumn->setSpacing(4);
    headerColumn->addWidget(new VeskLabel(title, 20, QFont::DemiBold, VeskColor::ink, header));
    auto *text = new VeskLabel(description, 12.5, QFont::Normal, VeskColor::inkSecondary, header);
    text->setWrap(true);
    headerColumn->addWidget(text);
    column->addWidget(header);
    VeskReveal::apply(header, 0);
    m_deferred = new DeferredContent(0, std::move(columns), content);
    column->addWidget(m_deferred);
    column->addStretch(1);
    m_scroll->setWidget(content);

    VeskStyle::follow(this, [this, content] {
        for (QWidget *w : {static_cast<QWidget *>(this), m_scroll->viewport(), content}) {
            QPalette palette = w->palette();
            palette.setColor(QPalette::Window, VeskPalette::canvas());
            w->setPalette(palette);
            w->setAutoFillBackground(true);
        }
    });
    // The controller clears its notice after 1.8 s; the overlay only shows and hides it.
    m_toast = new ToastOverlay(this, 24 * 3600);
}

QWidget *OTAPageFrame::columns() const { return m_deferred->content(); }

void OTAPageFrame::setToast(const QString &message) {
    if (message == m_toastMessage)
        return;
    m_toastMessage = message;
    if (message.isEmpty())
        m_toast->clear();
    else
        m_toast->setNote(ToastNote::make(message, VeskColor::accent, QStringLiteral("exclamationmark.circle.fill")));
}
