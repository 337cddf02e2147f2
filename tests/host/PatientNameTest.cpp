// Patients' names in the form they are kept in: white space of every kind
// dropped around a name and folded inside it, before the comparison form is
// made (so that "\tTab" and "Tab" are one patient); blank names, control
// characters, bytes that are no UTF-8 and names over the limit refused;
// names printed with their control characters escaped. `--patient` keeps
// the name in that form, and refuses what the form refuses with an error
// line (the name escaped) and the usage, before anything runs.
#include <gtest/gtest.h>

#include "HostOptions.h"
#include "HostProcess.h"
#include "common/PatientIdentity.h"
#include "common/PatientName.h"

namespace {

using host::NameProblem;

std::string Repeated(const std::string& piece, size_t times)
{
    std::string out;
    for (size_t i = 0; i < times; ++i) out += piece;
    return out;
}

TEST(PatientName, WhiteSpaceIsTidiedAndWhatCannotBeANameIsRefused)
{
    const struct {
        std::string given;
        std::string kept;
        NameProblem problem;
    } cases[] = {
        {"Anna Żak", "Anna Żak", NameProblem::None},
        {"  Anna Żak  ", "Anna Żak", NameProblem::None},
        {"\tTab", "Tab", NameProblem::None},
        {"Anna \t\r\n Żak\n", "Anna Żak", NameProblem::None},
        {"Anna\vŻak\f", "Anna Żak", NameProblem::None},
        {"Anna\u00A0Żak", "Anna Żak", NameProblem::None},  // a no-break space, pasted or in code page 1250
        {"\u3000Anna\u2003\u2028Żak\u0085", "Anna Żak", NameProblem::None},
        {"O'Hara-Nowak (2)", "O'Hara-Nowak (2)", NameProblem::None},
        {"\uFFFD", "\uFFFD", NameProblem::None},  // the character itself is text
        {"", "", NameProblem::Blank},
        {" \t \u00A0\n", "", NameProblem::Blank},
        {"Anna\x01Żak", "", NameProblem::ControlCharacter},
        {"Anna\x1b[31m", "", NameProblem::ControlCharacter},
        {"Anna\x7f", "", NameProblem::ControlCharacter},
        {"Anna\u009b", "", NameProblem::ControlCharacter},  // C1: a terminal's escape too
        {std::string("Anna\0Żak", 9), "", NameProblem::ControlCharacter},
        {"Anna \xBF\xF3\xB3w", "", NameProblem::NotUtf8},  // code page 1250
        {"Anna \xC3", "", NameProblem::NotUtf8},
        {"\xED\xA0\x80", "", NameProblem::NotUtf8},  // a surrogate
        // The limit counts characters of the kept form: 200 four-byte ones fit.
        {Repeated("\U0001F600", 200), Repeated("\U0001F600", 200), NameProblem::None},
        {Repeated("ż", 201), "", NameProblem::TooLong},
        {"  " + Repeated("a ", 100), Repeated("a ", 99) + "a", NameProblem::None},
        {Repeated("a   ", 100), Repeated("a ", 99) + "a", NameProblem::None},  // 400 bytes given, 199 kept
        {Repeated("x", 10240), "", NameProblem::TooLong},
    };
    for (const auto& c : cases) {
        const host::NormalName name = host::NormaliseName(c.given);
        EXPECT_EQ(name.problem, c.problem) << host::PrintableName(c.given);
        EXPECT_EQ(name.text, c.kept) << host::PrintableName(c.given);
    }
}

TEST(PatientName, NamesThatDifferOnlyInWhiteSpaceOrLetterCaseHaveOneComparisonForm)
{
    const auto key = [](const std::string& given) { return host::NameKey(host::NormaliseName(given).text); };
    EXPECT_EQ(key("\tTab"), key("Tab"));
    EXPECT_EQ(key("ANNA\n  ŻAK "), key("anna żak"));
    EXPECT_NE(key("Anna Żak"), key("AnnaŻak"));
}

TEST(PatientName, PrintedNamesCarryNoControlCharactersAndStayShort)
{
    EXPECT_EQ(host::PrintableName("Anna\x1b[31m\t\x7f"), "Anna\\x1B[31m\\x09\\x7F");
    EXPECT_EQ(host::PrintableName("\xC2\x9B"
                                  "1m"),
              "\\u009B1m");
    EXPECT_EQ(host::PrintableName("Anna \xBF"), "Anna \uFFFD");
    EXPECT_EQ(host::PrintableName(Repeated("ż", 500)), Repeated("ż", 60) + "…");
}

TEST(PatientOption, KeepsTheNameTidiedAndRefusesWhatCannotBeAName)
{
    const auto patient = [](const std::string& name) {
        return host::ParseHostOptions({"--export-csv", "-", "--patient", name}).patient;
    };
    EXPECT_EQ(patient("  Anna \t Żak "), "Anna Żak");
    const struct {
        std::string name;
        const char* why;
    } refused[] = {
        {"", "empty"},
        {"  \t ", "empty"},
        {"Anna\x01", "control character"},
        {Repeated("x", 201), "longer than 200 characters"},
        {"\xBF\xF3\xB3w", "not UTF-8"},
    };
    for (const auto& r : refused) {
        try {
            patient(r.name);
            ADD_FAILURE() << "accepted: " << host::PrintableName(r.name);
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(r.why), std::string::npos) << e.what();
        }
    }
}

TEST(PatientOption, TheProgramRefusesABadNameBeforeAnythingRunsAndPrintsItEscaped)
{
    for (const std::string& args :
         {"--headless --script none.txt --data none --patient " + hosttest::Quote(""),
          "--headless --script none.txt --data none --patient " + hosttest::Quote("Anna\x1b]2;x\x07"),
          "--export-csv - --patient " + hosttest::Quote(Repeated("ż", 10000))}) {
        const auto run = hosttest::RunHost(args);
        EXPECT_EQ(run.status, 64) << run.errors;
        EXPECT_TRUE(run.lines.empty());
        EXPECT_NE(run.errors.find("tarnilo-host: --patient"), std::string::npos) << run.errors;
        EXPECT_NE(run.errors.find("usage"), std::string::npos);
        EXPECT_EQ(run.errors.find('\x1b'), std::string::npos) << "a control byte printed raw";
        EXPECT_LT(run.errors.size(), 4096u) << "the whole name printed";
    }
}

}  // namespace
