#include "platform/Outcome.h"

#include "base/DovenrikError.h"

#include <QCoreApplication>

namespace OutcomeText {
namespace {

StoredText unknownError() {
    return StoredText::translated("Outcome", QT_TRANSLATE_NOOP("Outcome", "알 수 없는 오류"));
}

} // namespace

QString describe(const std::exception_ptr &error) {
    if (!error)
        return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return DovenrikError::describe(e);
    } catch (...) {
        return unknownError().text();
    }
}

StoredText storedDescribe(const std::exception_ptr &error) {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return DovenrikError::storedDescription(e);
    } catch (...) {
        return unknownError();
    }
}

} // namespace OutcomeText
