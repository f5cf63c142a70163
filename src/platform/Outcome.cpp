#include "platform/Outcome.h"

#include "base/DovenrikError.h"

#include <QCoreApplication>

namespace OutcomeText {

QString describe(const std::exception_ptr &error) {
    if (!error)
        return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return DovenrikError::describe(e);
    } catch (...) {
        return QCoreApplication::translate("Outcome", "알 수 없는 오류");
    }
}

} // namespace OutcomeText
