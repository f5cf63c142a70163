#include "credentials/KeySetupCheck.h"

namespace KeySetupCheck {

int Report::passedCount() const {
    int passed = 0;
    for (const State &state : steps)
        if (state.kind == State::Kind::ok)
            ++passed;
    return passed;
}

bool Report::hasProblem(int step) const {
    const auto it = steps.constFind(step);
    return it != steps.cend() && (it->kind == State::Kind::failed || it->kind == State::Kind::warning);
}

void markWaiting(std::initializer_list<int> stepNumbers, Steps &steps) {
    for (int step : stepNumbers)
        if (!steps.contains(step))
            steps.insert(step, State::waiting());
}

QString cacheKey(const Source &source) {
    if (const auto *play = std::get_if<PlaySource>(&source))
        return QStringLiteral("play|") + play->id + QLatin1Char('|') + play->packageName;
    const auto &apple = std::get<AppleKey>(source);
    return QStringLiteral("apple|") + apple.issuerID + QLatin1Char('|') + apple.keyID + QLatin1Char('|') + apple.keyPath;
}

} // namespace KeySetupCheck
