#include "history/HistoryDeletion.h"

#include "history/BuildRecord.h"

#include <QCoreApplication>

namespace {
struct HistoryDeletionTexts {
    Q_DECLARE_TR_FUNCTIONS(BuildHistoryView)
};
} // namespace

QString PendingDelete::title(const std::optional<PendingDelete> &pending) {
    if (pending && pending->deletesLog) return HistoryDeletionTexts::tr("기록과 로그 파일을 삭제할까요?");
    return HistoryDeletionTexts::tr("기록을 삭제할까요?");
}

QString PendingDelete::message(const std::optional<PendingDelete> &pending) {
    if (!pending)
        return {};
    QString text = pending->deletesLog
                       ? HistoryDeletionTexts::tr(
                             "산출물 파일은 지우지 않습니다. 저장된 전체 로그(logs/%1.log)만 함께 삭제됩니다.")
                             .arg(BuildRecord::idText(pending->recordID))
                       : HistoryDeletionTexts::tr("산출물과 로그 파일은 그대로 두고 목록에서만 지웁니다.");
    if (!pending->archivePath.isEmpty()) {
        QString name = pending->archivePath;
        while (name.size() > 1 && name.endsWith(u'/'))
            name.chop(1);
        name = name.mid(name.lastIndexOf(u'/') + 1);
        text += u'\n' + HistoryDeletionTexts::tr("아카이브(%1)도 지우려면 「아카이브도 삭제」를 누르세요.").arg(name);
    }
    return text;
}

QList<PendingDelete::Action> PendingDelete::actions() const {
    QList<Action> list;
    list.append({HistoryDeletionTexts::tr("취소"), Role::cancel, Choice::cancel});
    list.append({deletesLog ? HistoryDeletionTexts::tr("로그와 함께 삭제") : HistoryDeletionTexts::tr("기록 삭제"),
                 Role::destructive, Choice::confirm});
    if (!archivePath.isEmpty())
        list.append({HistoryDeletionTexts::tr("아카이브도 삭제"), Role::destructive, Choice::confirmWithArchive});
    return list;
}
