// Placeholder until the speech is built.
#include "words/AssociationSpeech.h"

namespace host {

RecordingImport SpeakAssociation(const std::string&)
{
    return Refusal{"Niedostępne.", "not available"};
}

}  // namespace host
