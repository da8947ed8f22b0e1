// The palette slots of the glass, given in the order the light meets them.
#include "optics/Teintes.h"

#include <algorithm>
#include <string>

namespace {

// The slots of rows 1 .. n whose media are glass by `verre`(i) and named `matiere`(i).
template <class FVerre, class FMatiere>
TTeintesLignes Teintes(int n, FVerre verre, FMatiere matiere)
{
    TTeintesLignes teintes{};
    int suivante = 0;
    for (int i = 1; i <= n; ++i)
    {
        const bool estVerre = verre(i);
        const auto rang = static_cast<std::size_t>(i);
        if (i > 1 && estVerre)
        {
            // Only an earlier glass can lend its slot: an air row of the same name has none.
            int egal = 0;
            for (int j = 1; j < i; ++j)
                if (verre(j) && matiere(j) == matiere(i))
                    egal = j;
            if (egal > 0)
            {
                teintes[rang] = teintes[static_cast<std::size_t>(egal)];
                continue;
            }
        }
        else if (i > 1)
            continue;
        teintes[rang] = suivante;
        if (estVerre)
            suivante = (suivante + 1) % 10;
    }
    return teintes;
}

} // namespace

bool EstVerre(int milieu)
{
    return Dispositif.IndiceVert[static_cast<std::size_t>(milieu)] > Reglages.IndiceLimite;
}

TTeintesLignes TeintesDispositif()
{
    return Teintes(
        std::min(Dispositif.NombreDioptres, NombreMaxDioptres), [](int i) { return EstVerre(i + 1); },
        [](int i) -> const std::string& { return Dispositif.MatiereDioptre[static_cast<std::size_t>(i) + 1]; });
}

TTeintesLignes TeintesGroupe()
{
    return Teintes(
        std::min(Groupe.NombreDioptresGroupe, NombreMaxDioptresGroupe),
        [](int i) { return Groupe.IndiceVertGroupe[static_cast<std::size_t>(i)] > Reglages.IndiceLimite; },
        [](int i) -> const std::string& { return Groupe.MatiereGroupe[static_cast<std::size_t>(i)]; });
}
