#pragma once

// The symbols the key screens draw that the kit does not have yet; registered once, before the
// first key screen is built.
namespace CredentialSymbols {
void registerAll();
} // namespace CredentialSymbols
