#include "credentials/views/KeyVaultScreenServices.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QUrl>

namespace {
struct KeyVaultScreenServicesTexts {
    Q_DECLARE_TR_FUNCTIONS(KeyVaultManagerView)
};
} // namespace

KeyVaultScreenServices KeyVaultScreenServices::withSystemPickers(Defaults &defaults, std::shared_ptr<KeyVaultBackend> backend,
                                                                 KeySetupCheck::Probes probes) {
    KeyVaultScreenServices services;
    services.defaults = &defaults;
    services.backend = std::move(backend);
    services.probes = std::move(probes);
    services.pickJSONFile = [](QWidget *parent) {
        return QFileDialog::getOpenFileName(parent, KeyVaultScreenServicesTexts::tr("가져올 서비스 계정 JSON 키 파일을 선택하세요"),
                                            QString(), KeyVaultScreenServicesTexts::tr("JSON (*.json)"));
    };
    services.pickFolder = [](QWidget *parent) {
        return QFileDialog::getExistingDirectory(parent, KeyVaultScreenServicesTexts::tr("키 파일을 찾을 폴더를 선택하세요"));
    };
    services.pickBackupLocation = [](QWidget *parent, const QString &suggested) {
        QFileDialog dialog(parent, KeyVaultScreenServicesTexts::tr("키 백업 저장"), QDir::homePath());
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.selectFile(suggested);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().first();
    };
    services.openFile = [](const QString &path) { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };
    return services;
}
