// The archive a patient trains with when their own words are in it: the
// standard archive's entries and the own words' pictures, recordings and
// definition lines, composed into a folder of the host's cache, so that the
// module, which reads the archive beside the program it is told of, reads
// that one.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/OwnWord.h"

namespace host {

/// Composes the archive for `choice` (Mixed or Own) from the standard
/// archive file into `outPath` (written whole, then put in place). False
/// with the reason in `error` (English).
bool ComposeOwnArchive(const std::string& standardArchive, const std::vector<OwnWord>& words, MaterialChoice choice,
                       const std::string& outPath, std::string& error);

/// A patient's word set to share: the own words alone in every section
/// (as for Own), with only the standard archive's screen entries (its
/// bitmaps and prompts, which every archive needs) and none of its
/// pictures and recordings. False with the reason in `error` (English).
bool ComposeWordSet(const std::string& standardArchive, const std::vector<OwnWord>& words, const std::string& outPath,
                    std::string& error);

/// The folder holding the patient's composed "kel_Brevanto.dat", made or
/// brought up to date (composed again only when the words, the choice or
/// the standard archive changed). Nothing, with `error`, when it cannot be
/// made.
std::optional<std::string> PrepareOwnMaterial(const std::string& standardArchive, const std::vector<OwnWord>& words,
                                              MaterialChoice choice, const std::string& patientUid, std::string& error);

}  // namespace host
