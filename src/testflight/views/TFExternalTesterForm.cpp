#include "testflight/views/TFExternalTesterForm.h"

#include "platform/OffThreadTask.h"
#include "platform/OutsideFile.h"
#include "testflight/TFTesterDesk.h"
#include "testflight/TestFlightController.h"
#include "testflight/views/TFGroupParts.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

TFExternalTesterFields::TFExternalTesterFields(TestFlightController &controller, TFGroup group, QWidget *parent)
    : QWidget(parent), m_controller(controller), m_group(std::move(group)) {
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    m_email = TFGroupParts::field(tr("이메일"), 12.5);
    column->addWidget(TFGroupParts::framed(m_email));
    auto *names = new QHBoxLayout;
    names->setSpacing(8);
    m_firstName = TFGroupParts::field(tr("이름"), 12.5);
    m_lastName = TFGroupParts::field(tr("성"), 12.5);
    names->addWidget(TFGroupParts::framed(m_firstName), 1);
    names->addWidget(TFGroupParts::framed(m_lastName), 1);
    column->addLayout(names);

    m_import = VeskOutlineButton::make(tr("CSV 가져오기…"), QString(), false, 30, true, tr("한 줄에 한 명: 이메일, 이름, 성"),
                                       [this] { chooseFile(); });
    m_add = new VeskFilledButton(tr("초대할 테스터로 담기"), 30);
    connect(m_add, &QAbstractButton::clicked, this, &TFExternalTesterFields::add);
    column->addWidget(new TFSplitRow(m_import, m_add));
    auto *note = new VeskLabel(tr("적용할 때 초대 메일이 갑니다."), 11.5, QFont::Normal, VeskColor::inkTertiary);
    note->setWrap(true);
    column->addWidget(note);

    connect(m_email, &QLineEdit::textChanged, this, &TFExternalTesterFields::refresh);
    refresh();
}

void TFExternalTesterFields::refresh() {
    // The address as typed: a stray blank keeps the button off rather than being trimmed away.
    m_add->setEnabled(TFTesterDesk::isPlausibleEmail(m_email->text()));
}

void TFExternalTesterFields::add() {
    if (!m_add->isEnabled()) return;
    if (!m_controller.testerDesk().addExternalTester(m_email->text(), m_firstName->text(), m_lastName->text(), m_group)) return;
    m_email->clear();
    m_firstName->clear();
    m_lastName->clear();
}

void TFExternalTesterFields::chooseFile() {
    const QString path = QFileDialog::getOpenFileName(this, QString(), QString(), tr("CSV · 텍스트 (*.csv *.txt)"));
    if (path.isEmpty()) return;
    importFile(path);
}

void TFExternalTesterFields::importFile(const QString &path) {
    // Off the GUI thread and within a cap: the file is anyone's, and may be huge, a FIFO or a
    // device. The list lands on the group and the app it was picked for.
    struct Read {
        OutsideFile::Status status = OutsideFile::Status::missing;
        QList<TFTesterDesk::CSVEntry> entries;
    };
    const ResultGuard guard =
        ResultGuard(this, m_importGeneration).whileSame([this] { return m_controller.appID(); });
    const TFGroup group = m_group;
    m_import->setEnabled(false);
    runOffThread([path] {
        const OutsideFile::TextResult file = OutsideFile::readUtf8(path, OutsideFile::maxImportedListBytes);
        Read read{file.status, {}};
        if (file.status == OutsideFile::Status::ok)
            read.entries = TFTesterDesk::parseTesterCSV(file.text);
        return read;
    }).then(this, [this, guard, group, path](const Outcome<Read> &outcome) {
        if (!guard.ownerAlive())
            return;
        m_import->setEnabled(true);
        if (guard.stillCurrent() && outcome) {
            if (outcome->status == OutsideFile::Status::ok)
                m_controller.testerDesk().importTestersCSV(outcome->entries, group);
            else if (outcome->status != OutsideFile::Status::notText)
                m_controller.setErrorText(OutsideFile::refusal(QFileInfo(path).fileName(), outcome->status,
                                                               OutsideFile::maxImportedListBytes));
        }
        Q_EMIT importEnded();
    });
}

TFExternalTesterForm::TFExternalTesterForm(TestFlightController &controller, const TFGroup &group, QWidget *parent)
    : TFCard(tr("테스터 추가"), QStringLiteral("person.badge.plus"), parent) {
    m_fields = new TFExternalTesterFields(controller, group);
    contentLayout()->addWidget(m_fields);
}
