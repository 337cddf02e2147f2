// Who a result belongs to, independent of any store: a stable identity made
// once when the patient is added (never reused, unlike a row number), the
// name the therapist gave, and the form of the name that decides whether two
// names are one patient.
#pragma once

#include <string>

namespace host {

struct PatientIdentity {
    std::string uid;   // 32 hexadecimal digits
    std::string name;  // UTF-8, as the therapist wrote it
};

/// A new identity: 128 random bits as hexadecimal digits.
std::string NewUid();

/// The name as it is compared: blanks around it dropped, letters in small
/// case (Latin letters with their accents, Polish ones included), so that
/// "ANNA ŻAK" and "anna żak" are one patient.
std::string NameKey(const std::string& utf8Name);

/// One patient: the same identity, or names that are one (a patient added
/// again while the store could not be reached has another identity).
bool SamePatient(const PatientIdentity& a, const PatientIdentity& b);

}  // namespace host
