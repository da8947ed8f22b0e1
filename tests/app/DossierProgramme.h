// The program's data folder, which it reads from QUIVANE_DOSSIER when it starts, pointed at a test's own folder for
// the length of the test, then given back as it was.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

class TDossierProgramme
{
public:
    explicit TDossierProgramme(const std::string& dossier)
    {
        if (const char* precedent = std::getenv("QUIVANE_DOSSIER"))
            Precedent_ = precedent;
        ::setenv("QUIVANE_DOSSIER", dossier.c_str(), 1);
    }
    ~TDossierProgramme()
    {
        if (Precedent_)
            ::setenv("QUIVANE_DOSSIER", Precedent_->c_str(), 1);
        else
            ::unsetenv("QUIVANE_DOSSIER");
    }
    TDossierProgramme(const TDossierProgramme&) = delete;
    TDossierProgramme& operator=(const TDossierProgramme&) = delete;

private:
    std::optional<std::string> Precedent_;
};
