#include "provisioning/views/ProfilePicker.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTreeView>

ProfilePicker::ProfilePicker(QWidget *parent) : QFileDialog(parent) {
    setObjectName(QStringLiteral("profilePicker"));
    // Qt's own panel: the system's cannot take files and folders in one selection.
    setOption(QFileDialog::DontUseNativeDialog);
    setFileMode(QFileDialog::ExistingFiles);
    setWindowTitle(tr("프로파일 폴더 선택…"));
    // Folders always show; only the two profile kinds among the files.
    setNameFilters({tr("프로비저닝 프로파일 (*.mobileprovision *.provisionprofile)"), tr("모든 파일 (*)")});

    auto *message =
        new QLabel(tr("프로파일이 든 폴더나 프로파일 파일(.mobileprovision)을 선택하세요. 폴더를 고르면 그 안의 "
                      "프로파일을 모두 추가합니다."),
                   this);
    message->setObjectName(QStringLiteral("profilePickerMessage"));
    message->setWordWrap(true);
    message->setTextFormat(Qt::PlainText);
    if (auto *grid = qobject_cast<QGridLayout *>(layout()))
        grid->addWidget(message, grid->rowCount(), 0, 1, grid->columnCount());

    auto *buttons = findChild<QDialogButtonBox *>();
    if (QPushButton *open = buttons ? buttons->button(QDialogButtonBox::Open) : nullptr) open->hide();
    m_add = new QPushButton(tr("추가"), this);
    m_add->setObjectName(QStringLiteral("profilePickerAdd"));
    m_add->setDefault(true);
    if (buttons) buttons->addButton(m_add, QDialogButtonBox::ActionRole);
    connect(m_add, &QPushButton::clicked, this, &ProfilePicker::accept);
    for (QAbstractItemView *view :
         {static_cast<QAbstractItemView *>(findChild<QListView *>(QStringLiteral("listView"))),
          static_cast<QAbstractItemView *>(findChild<QTreeView *>(QStringLiteral("treeView")))})
        if (view && view->selectionModel())
            connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                    &ProfilePicker::updateAddButton);
    connect(this, &QFileDialog::currentChanged, this, &ProfilePicker::updateAddButton);
    if (auto *name = findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
        connect(name, &QLineEdit::textChanged, this, &ProfilePicker::updateAddButton);
    updateAddButton();
}

QStringList ProfilePicker::pick(QWidget *parent) {
    ProfilePicker picker(parent);
    if (picker.exec() != QDialog::Accepted) return {};
    return picker.picked();
}

void ProfilePicker::updateAddButton() {
    m_add->setEnabled(!selectedFiles().isEmpty());
}

// Qt's accept would open a picked folder instead of taking it: the selection is taken as it is,
// as long as everything in it exists.
void ProfilePicker::accept() {
    QStringList picked;
    for (const QString &path : selectedFiles())
        if (QFileInfo::exists(path)) picked << path;
    if (picked.isEmpty()) return;
    m_picked = picked;
    QDialog::accept();
}
