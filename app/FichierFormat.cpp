// The fixed texts of a design file shared by its writer and its reader.
#include "app/FichierFormat.h"

namespace {

// Builds the entry for a double field: only Reel is set, so the reader takes its range from
// BorneDuChamp and the writer uses the digit pattern, "#0.#" unless one is given.
TChampFichier R(double TInstrument::*champ, const char* motif = "#0.#")
{
    return {TGenreChamp::Reel, champ, nullptr, motif};
}

// Builds the entry for a 32-bit field: only Simple is set. The reader checks every such entry
// against the length range, whatever field it names.
TChampFichier S(float TInstrument::*champ, const char* motif = "#0.#")
{
    return {TGenreChamp::ReelSimple, nullptr, champ, motif};
}

// A fixed shape carries no field and keeps the struct's default pattern, which it never uses.
TChampFichier G(TGenreChamp genre)
{
    return {genre};
}

} // namespace

// The vector's order is the file's order: the reader walks it by index and stops at the first
// refused line. Reordering, adding or removing an entry changes the file format and makes older
// files fail to read.
std::vector<TChampFichier> ChampsInstrument(TTypeInstrument type, bool secondaireSurMenisque)
{
    using I = TInstrument;
    using C = TGenreChamp;
    // Every enumerator has a case. The final return only covers a value outside the enumeration.
    switch (type)
    {
    // No form means no section: the list is empty and the file goes straight to the lens device.
    case TTypeInstrument::Aucun: return {};
    case TTypeInstrument::Newton:
        return {
            R(&I::DiametreEntree),     R(&I::FocalePrimaire),          R(&I::CoefficientDeformationPrimaire, "#0.####"),
            S(&I::DiametreSecondaire), R(&I::DistanceSecondaireFoyer), R(&I::EpaisseurPrimaire),
            R(&I::EpaisseurSecondaire)};
    // These three forms share one list. Their section titles still differ, so the reader can tell
    // them apart.
    case TTypeInstrument::Cassegrain:
    case TTypeInstrument::Gregory:
    case TTypeInstrument::DallKirkham:
        return {R(&I::DiametreEntree),    R(&I::FocalePrimaire),      R(&I::FocaleResultante),
                R(&I::DegagementFoyer),   R(&I::DiametreTrouCentral), S(&I::DiametreSecondaire),
                R(&I::EpaisseurPrimaire), R(&I::EpaisseurSecondaire)};
    case TTypeInstrument::RitcheyChretien:
        return {R(&I::DiametreEntree),
                R(&I::FocalePrimaire),
                R(&I::FocaleResultante),
                R(&I::DegagementFoyer),
                R(&I::DiametreTrouCentral),
                S(&I::DiametreSecondaire),
                R(&I::CoefficientDeformationPrimaire, "#0.####"),
                R(&I::CoefficientDeformationSecondaire, "#0.####"),
                R(&I::CoefficientDeformationSecondaire2, "#0.####"),
                R(&I::EpaisseurPrimaire),
                R(&I::EpaisseurSecondaire)};
    case TTypeInstrument::Schwarzschild:
        return {R(&I::DiametreEntree),     R(&I::FocalePrimaire),    R(&I::FocaleResultante),
                S(&I::DiametreSecondaire), R(&I::EpaisseurPrimaire), R(&I::EpaisseurSecondaire)};
    // After the real values come the field-curvature word, the plate profile (an integer of at
    // most ProfilPartage), and the indices and name of lens-group row 1.
    case TTypeInstrument::Schmidt:
        return {R(&I::DiametreEntree),
                R(&I::DiametreMiroir),
                R(&I::RayonCourburePrimaire),
                R(&I::CoefficientDeformationLame, "#0.#######"),
                R(&I::EpaisseurLame),
                S(&I::DistanceLameMiroir),
                R(&I::CoefficientK, "0.#"),
                R(&I::EpaisseurPrimaire),
                G(C::LigneChamp),
                G(C::Profil),
                G(C::VerreLame)};
    // The profile is not in this list. The reader looks at the line after the section and reads a
    // profile only when that line is not the lens-device title.
    case TTypeInstrument::SchmidtNewton:
        return {R(&I::DiametreEntree),          R(&I::DiametreMiroir),
                R(&I::FocaleResultante),        R(&I::CoefficientDeformationLame, "#0.#######"),
                R(&I::EpaisseurLame),           S(&I::DistanceLameMiroir),
                R(&I::DistanceSecondaireFoyer), R(&I::CoefficientK, "0.#"),
                R(&I::EpaisseurPrimaire),       S(&I::DiametreSecondaire),
                R(&I::EpaisseurSecondaire),     G(C::VerreLame)};
    case TTypeInstrument::SchmidtCassegrain:
        return {R(&I::DiametreEntree),
                R(&I::RayonCourburePrimaire),
                R(&I::FocaleResultante),
                R(&I::CoefficientLameRelatif, "#0.#######"),
                R(&I::DegagementFoyer),
                R(&I::DiametreTrouCentral),
                S(&I::DiametreSecondaire),
                R(&I::EpaisseurLame),
                S(&I::DistanceLameMiroir),
                R(&I::EpaisseurPrimaire),
                R(&I::EpaisseurSecondaire),
                G(C::Profil),
                G(C::VerreLame)};
    case TTypeInstrument::Maksutov:
        return {R(&I::DiametreEntree),
                R(&I::DiametreMiroir),
                R(&I::RayonCourburePrimaire),
                R(&I::EpaisseurLame),
                S(&I::DistanceDiaphragmeMiroir),
                S(&I::DistanceLameMiroir),
                R(&I::DiametreMenisque),
                R(&I::RayonMenisque1, "0.#"),
                R(&I::RayonMenisque2, "0.#"),
                R(&I::EpaisseurPrimaire),
                G(C::LigneChamp),
                G(C::VerreLame)};
    case TTypeInstrument::MaksutovNewton:
        return {R(&I::DiametreEntree),           R(&I::DiametreMiroir),
                R(&I::RayonCourburePrimaire),    R(&I::EpaisseurLame),
                S(&I::DistanceDiaphragmeMiroir), S(&I::DistanceLameMiroir),
                R(&I::DiametreMenisque),         R(&I::RayonMenisque1, "0.#"),
                R(&I::RayonMenisque2, "0.#"),    R(&I::EpaisseurPrimaire),
                S(&I::DiametreSecondaire),       R(&I::EpaisseurSecondaire),
                R(&I::DistanceSecondaireFoyer),  G(C::VerreLame)};
    // The variant line decides which list applies. The reader reads entry 0 from the list for the
    // current variant, then asks again with the variant it read and carries on from index 1. Both
    // lists must therefore start with Variante, or the indices would not match up.
    case TTypeInstrument::MaksutovCassegrain:
        // With the secondary on the meniscus, the lines for resulting focal length, back focus,
        // secondary conic and secondary thickness are dropped. The file has 12 lines instead of
        // 16.
        if (secondaireSurMenisque)
            return {G(C::Variante),
                    R(&I::DiametreEntree),
                    R(&I::RayonCourburePrimaire),
                    R(&I::DiametreTrouCentral),
                    S(&I::DiametreSecondaire),
                    R(&I::CoefficientDeformationPrimaire, "#0.####"),
                    R(&I::RayonMenisque1, "0.#"),
                    R(&I::RayonMenisque2, "0.#"),
                    R(&I::EpaisseurLame),
                    S(&I::DistanceLameMiroir),
                    R(&I::EpaisseurPrimaire),
                    G(C::VerreLame)};
        return {G(C::Variante),
                R(&I::DiametreEntree),
                R(&I::RayonCourburePrimaire),
                R(&I::FocaleResultante),
                R(&I::DegagementFoyer),
                R(&I::DiametreTrouCentral),
                S(&I::DiametreSecondaire),
                R(&I::CoefficientDeformationPrimaire, "#0.####"),
                R(&I::CoefficientDeformationSecondaire, "#0.#####"),
                R(&I::EpaisseurSecondaire),
                R(&I::RayonMenisque1, "0.#"),
                R(&I::RayonMenisque2, "0.#"),
                R(&I::EpaisseurLame),
                S(&I::DistanceLameMiroir),
                R(&I::EpaisseurPrimaire),
                G(C::VerreLame)};
    // The refractor's section holds only the lens group: a count of at most
    // NombreMaxDioptresGroupe, then each row's radius, thickness, diameter, three indices and
    // name.
    case TTypeInstrument::Lunette: return {G(C::BlocGroupe)};
    // The group header line comes just before the group block. The reader refuses the file if that
    // line does not equal TitreGroupe for this form.
    case TTypeInstrument::KlevtsovCassegrain:
        return {R(&I::DiametreEntree),     R(&I::RayonCourburePrimaire),        S(&I::DistanceDiaphragmeMiroir),
                S(&I::DiametreSecondaire), R(&I::DiametreTrouCentral),          R(&I::RayonCourbureSecondaire, "#0.##"),
                R(&I::EpaisseurPrimaire),  R(&I::EpaisseurSecondaire, "#0.##"), G(C::EnTeteGroupe),
                G(C::BlocGroupe)};
    case TTypeInstrument::LurieHoughton:
        return {R(&I::DiametreEntree),
                R(&I::DiametreMiroir),
                R(&I::RayonCourburePrimaire),
                R(&I::EpaisseurPrimaire),
                R(&I::DistanceSecondaireFoyer),
                S(&I::DiametreSecondaire, "#0.##"),
                R(&I::EpaisseurSecondaire, "#0.##"),
                G(C::EnTeteGroupe),
                G(C::BlocGroupe)};
    case TTypeInstrument::HoughtonCassegrain:
        return {R(&I::DiametreEntree),
                R(&I::RayonCourburePrimaire),
                R(&I::FocaleResultante),
                R(&I::DegagementFoyer),
                R(&I::DiametreTrouCentral),
                S(&I::DiametreSecondaire, "#0.##"),
                R(&I::EpaisseurPrimaire, "#0.##"),
                R(&I::EpaisseurSecondaire, "#0.##"),
                G(C::EnTeteGroupe),
                G(C::BlocGroupe)};
    }
    // Reached only for a value outside the enumeration, which then gets no section.
    return {};
}

// The reader takes a header as version 3 when it has at least 13 characters and characters 2 to 10
// read "Quivane 3". For example, "<Quivane 3.3.0>" passes. A version text that does not start with
// 3 would make the program's own files unreadable as version 3.
std::string LigneEnTeteFichier()
{
    return std::string("<Quivane ") + QUIVANE_VERSION_TEXTE + ">";
}

// The reader matches these titles as prefixes, in its own order, and matches the refractor's title
// exactly. No title may be a prefix of another. For example, "[Télescope de Schmidt]" is not a
// prefix of "[Télescope de Schmidt-Newton]", because ']' differs from '-'.
std::string TitreSection(TTypeInstrument type)
{
    switch (type)
    {
    // Empty, because a design without a form writes no section and its file starts its body with
    // the device title.
    case TTypeInstrument::Aucun: return {};
    case TTypeInstrument::Newton: return "[Télescope de Newton]";
    case TTypeInstrument::Cassegrain: return "[Télescope de Cassegrain]";
    case TTypeInstrument::RitcheyChretien: return "[Télescope de Ritchey-Chrétien]";
    case TTypeInstrument::Gregory: return "[Télescope de Gregory]";
    case TTypeInstrument::Schmidt: return "[Télescope de Schmidt]";
    case TTypeInstrument::SchmidtCassegrain: return "[Télescope de Schmidt-Cassegrain]";
    case TTypeInstrument::Maksutov: return "[Télescope de Maksutov]";
    case TTypeInstrument::MaksutovCassegrain: return "[Télescope de Maksutov-Cassegrain]";
    case TTypeInstrument::Lunette: return "[Lunette]";
    case TTypeInstrument::Schwarzschild: return "[Télescope de Schwarzschild]";
    case TTypeInstrument::MaksutovNewton: return "[Télescope de Maksutov-Newton]";
    case TTypeInstrument::DallKirkham: return "[Télescope de Dall-Kirkham]";
    case TTypeInstrument::KlevtsovCassegrain: return "[Télescope Klevtsov-Cassegrain]";
    case TTypeInstrument::LurieHoughton: return "[Télescope de Lurie-Houghton]";
    case TTypeInstrument::HoughtonCassegrain: return "[Télescope Houghton-Cassegrain]";
    case TTypeInstrument::SchmidtNewton: return "[Télescope de Schmidt-Newton]";
    }
    return {};
}

// Only the three forms whose lists hold EnTeteGroupe get a non-empty title. Lurie-Houghton and
// Houghton-Cassegrain share one title.
std::string TitreGroupe(TTypeInstrument type)
{
    switch (type)
    {
    case TTypeInstrument::KlevtsovCassegrain: return TitreGroupeKlevtsov;
    case TTypeInstrument::LurieHoughton:
    case TTypeInstrument::HoughtonCassegrain: return TitreGroupeHoughton;
    // None of these forms' lists contains EnTeteGroupe, so the empty title is never written or
    // compared.
    case TTypeInstrument::Aucun:
    case TTypeInstrument::Newton:
    case TTypeInstrument::Cassegrain:
    case TTypeInstrument::RitcheyChretien:
    case TTypeInstrument::Gregory:
    case TTypeInstrument::Schmidt:
    case TTypeInstrument::SchmidtCassegrain:
    case TTypeInstrument::Maksutov:
    case TTypeInstrument::MaksutovCassegrain:
    case TTypeInstrument::Lunette:
    case TTypeInstrument::Schwarzschild:
    case TTypeInstrument::MaksutovNewton:
    case TTypeInstrument::DallKirkham:
    case TTypeInstrument::SchmidtNewton: return {};
    }
    // Reached only for a value outside the enumeration.
    return {};
}
