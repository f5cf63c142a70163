#include "storeediting/views/StoreAddLanguageSheet.h"

#include "kit/VeskPalette.h"
#include "kit/VeskTextScale.h"
#include "storeediting/LanguageChoice.h"
#include "ui/FieldLength.h"
#include "ui/VeskFont.h"
#include "ui/VeskForm.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
// One language of the list: its name, its code and, when chosen, a check; the whole row clicks.
class LanguageRow : public QAbstractButton {
public:
    LanguageRow(const QString &code, bool chosen, QWidget *parent)
        : QAbstractButton(parent), m_code(code), m_chosen(chosen) {
        setText(LanguageChoice::displayName(code));
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(text());
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        VeskStyle::follow(this);
    }
    const QString &code() const { return m_code; }
    QSize sizeHint() const override {
        const QFontMetricsF name(VeskFont::scaled(12.5, m_chosen ? QFont::DemiBold : QFont::Normal));
        const QFontMetricsF code(VeskFont::scaled(11, QFont::Normal, true));
        const double width = 10 + name.horizontalAdvance(text()) + 6 + code.horizontalAdvance(m_code) + 8 + 16 + 10;
        return QSize(int(std::ceil(width)), int(std::ceil(std::max(name.height(), code.height()) + 12)));
    }
    QSize minimumSizeHint() const override { return QSize(0, sizeHint().height()); }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (m_chosen) {
            QPainterPath path;
            path.addRoundedRect(QRectF(rect()), 7, 7);
            p.fillPath(path, VeskPalette::resolve(VeskColor::sunken));
        }
        const QRectF inner = QRectF(rect()).adjusted(10, 6, -10, -6);
        const QFont codeFont = VeskFont::scaled(11, QFont::Normal, true);
        const double checkWidth = m_chosen ? 16 + 8 : 0;
        const double codeWidth = QFontMetricsF(codeFont).horizontalAdvance(m_code);
        p.setFont(codeFont);
        p.setPen(VeskPalette::resolve(VeskColor::inkTertiary));
        p.drawText(QRectF(inner.right() - checkWidth - codeWidth, inner.top(), codeWidth, inner.height()),
                   Qt::AlignVCenter | Qt::AlignRight, m_code);
        const QFont nameFont = VeskFont::scaled(12.5, m_chosen ? QFont::DemiBold : QFont::Normal);
        p.setFont(nameFont);
        p.setPen(VeskPalette::resolve(VeskColor::ink));
        const QRectF nameRect(inner.left(), inner.top(), std::max(0.0, inner.width() - checkWidth - codeWidth - 6),
                              inner.height());
        p.drawText(nameRect, Qt::AlignVCenter | Qt::AlignLeft,
                   QFontMetricsF(nameFont).elidedText(text(), Qt::ElideRight, nameRect.width()));
        if (m_chosen) {
            QPen pen(VeskPalette::resolve(VeskColor::accent), 1.8);
            pen.setCapStyle(Qt::RoundCap);
            p.setPen(pen);
            const QPointF c(inner.right() - 8, inner.center().y());
            p.drawPolyline(QList<QPointF>{c + QPointF(-5, 0), c + QPointF(-1.5, 3.5), c + QPointF(5, -4)});
        }
    }

private:
    QString m_code;
    bool m_chosen;
};

// The list's frame: the surface on a rounded rectangle outlined in the border colour.
class ListFrame : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
        p.fillPath(path, VeskPalette::resolve(VeskColor::surface));
        p.setPen(QPen(VeskPalette::resolve(VeskColor::hairline), 1));
        p.drawPath(path);
    }
};
} // namespace

StoreAddLanguageSheet::StoreAddLanguageSheet(QStringList available, QStringList sources,
                                             std::optional<QString> defaultSource, const QString &note, AddAction onAdd,
                                             QWidget *parent)
    : QDialog(parent), m_available(std::move(available)), m_sources(std::move(sources)), m_onAdd(std::move(onAdd)) {
    setWindowModality(Qt::WindowModal);
    setWindowTitle(tr("언어 추가"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(12);
    column->addWidget(new VeskLabel(tr("언어 추가"), 16, QFont::DemiBold, VeskColor::ink, this));
    auto *noteLabel = new VeskLabel(note, 12, QFont::Normal, VeskColor::inkSecondary, this);
    noteLabel->setWrap(true);
    column->addWidget(noteLabel);

    m_search = new QLineEdit(this);
    FieldLength::hold(m_search, FieldLength::search);
    m_search->setPlaceholderText(tr("언어 이름 또는 코드로 찾기"));
    // A search field has no label: what it searches for names it.
    m_search->setAccessibleName(m_search->placeholderText());
    m_search->setClearButtonEnabled(true);
    VeskStyle::follow(m_search, [this] { m_search->setFont(VeskFont::scaled(13)); });
    connect(m_search, &QLineEdit::textChanged, this, [this] { rebuildRows(); });
    column->addWidget(m_search);

    auto *frame = new ListFrame(this);
    frame->setMinimumHeight(260);
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(1, 1, 1, 1);
    auto *scroll = new QScrollArea(frame);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    auto *content = new QWidget(scroll);
    content->setAutoFillBackground(false);
    m_list = new QVBoxLayout(content);
    m_list->setContentsMargins(4, 4, 4, 4);
    m_list->setSpacing(2);
    m_empty =
        new VeskLabel(tr("더 추가할 수 있는 언어가 없습니다."), 12, QFont::Normal, VeskColor::inkTertiary, content);
    m_empty->setWrap(true);
    m_empty->setContentsMargins(10, 10, 10, 10);
    m_list->addWidget(m_empty);
    m_list->addStretch(1);
    scroll->setWidget(content);
    frameLayout->addWidget(scroll);
    column->addWidget(frame, 1);

    auto *sourceRow = new QHBoxLayout;
    sourceRow->setSpacing(8);
    sourceRow->addWidget(new VeskLabel(tr("처음 문구"), 12, QFont::DemiBold, VeskColor::ink, this));
    m_source = new QComboBox(this);
    m_source->setAccessibleName(tr("처음 문구"));
    // Long language names are cut inside the picker rather than widening it past its cap.
    m_source->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_source->setMinimumContentsLength(12);
    VeskStyle::follow(m_source, [this] { m_source->setFont(VeskFont::scaled(12)); });
    m_source->addItem(tr("빈 칸으로 시작"), QString());
    for (const QString &code : m_sources)
        m_source->addItem(tr("%1 문구 복사").arg(LanguageChoice::displayName(code)), code);
    if (defaultSource) setCopyFrom(*defaultSource);
    sourceRow->addWidget(new PickerChrome(m_source, 280, std::nullopt, this), 1);
    column->addLayout(sourceRow);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *cancel = new VeskOutlineButton(tr("취소"), false, 30, this);
    connect(cancel, &QAbstractButton::clicked, this, &QDialog::reject);
    buttons->addWidget(cancel);
    m_add = new VeskFilledButton(tr("추가"), 30, this);
    m_add->setEnabled(false);
    connect(m_add, &QAbstractButton::clicked, this, &StoreAddLanguageSheet::add);
    buttons->addWidget(m_add);
    column->addLayout(buttons);
    rebuildRows();
    // The sheet's size at the neutral text scale; larger text lets it grow rather than clip.
    resize(QSize(460, 560).expandedTo(sizeHint()));
}

QStringList StoreAddLanguageSheet::filtered() const {
    return LanguageChoice::filtered(m_available, m_search->text());
}

QString StoreAddLanguageSheet::copyFrom() const {
    return m_source->currentData().toString();
}

void StoreAddLanguageSheet::setQuery(const QString &query) {
    m_search->setText(query);
}

void StoreAddLanguageSheet::select(const QString &code) {
    if (!m_available.contains(code)) return;
    m_selected = code;
    m_add->setEnabled(true);
    rebuildRows();
}

void StoreAddLanguageSheet::setCopyFrom(const QString &code) {
    const int index = m_source->findData(code);
    m_source->setCurrentIndex(index < 0 ? 0 : index);
}

void StoreAddLanguageSheet::add() {
    if (!m_selected) return;
    const QString source = copyFrom();
    if (m_onAdd) m_onAdd(*m_selected, source.isEmpty() ? std::nullopt : std::optional<QString>(source));
    accept();
}

void StoreAddLanguageSheet::rebuildRows() {
    for (QWidget *row : m_rows)
        row->deleteLater();
    m_rows.clear();
    const QStringList codes = filtered();
    m_empty->setVisible(codes.isEmpty());
    int at = 0;
    for (const QString &code : codes) {
        auto *row = new LanguageRow(code, m_selected == code, m_empty->parentWidget());
        connect(row, &QAbstractButton::clicked, this, [this, code] { select(code); });
        m_list->insertWidget(at++, row);
        m_rows << row;
    }
}

void StoreAddLanguageSheet::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        add();
        return;
    }
    QDialog::keyPressEvent(event);
}

void StoreAddLanguageSheet::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), VeskPalette::resolve(VeskColor::canvas));
}
