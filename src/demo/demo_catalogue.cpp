// What the demo shop sells and who buys it: a building-materials and household store in Campinas (SP).
#include "demo_catalogue.h"

#include <cstdio>

namespace demo {

// This is built once, on the first call, as a function-local static, and the returned reference
// lives as long as the program. Group order sets the group codes (index + 1), the round-robin in
// products() and the shelf letters, and the list lengths drive the noun, variant and brand indexes
// there. Adding, removing or reordering anything changes every product generated for a seed. Each
// brand, noun and variant list must be non-empty, since products() takes indexes modulo their
// sizes. products() also compares the noun "OLEO DE MOTOR" against a literal of its own.
const std::vector<ProductGroup> &productGroups() {
    static const std::vector<ProductGroup> g = {
        {"FERRAMENTAS MANUAIS",
         "82054000",
         "UN",
         false,
         8,
         180,
         3,
         0,
         {"TRAMONTINA", "STANLEY", "VONDER", "GEDORE", "STARRETT"},
         {"MARTELO UNHA", "ALICATE UNIVERSAL", "CHAVE DE FENDA", "CHAVE PHILLIPS", "TRENA", "SERROTE",
          "NIVEL DE ALUMINIO", "JOGO DE CHAVES COMBINADAS", "ESTILETE", "ARCO DE SERRA"},
         {"PEQUENO", "MEDIO", "GRANDE", "1/4 POL", "3/8 POL", "8 POL", "5 M", "PROFISSIONAL"}},
        {"FERRAMENTAS ELETRICAS",
         "84672100",
         "UN",
         false,
         120,
         900,
         2,
         1,
         {"BOSCH", "MAKITA", "DEWALT", "BLACK+DECKER", "VONDER"},
         {"FURADEIRA DE IMPACTO", "PARAFUSADEIRA", "ESMERILHADEIRA ANGULAR", "SERRA TICO-TICO",
          "LIXADEIRA ORBITAL", "SERRA CIRCULAR", "SOPRADOR TERMICO"},
         {"127V", "220V", "BIVOLT", "12V BATERIA", "650W", "850W"}},
        {"MATERIAL ELETRICO",
         "85365090",
         "UN",
         false,
         2,
         60,
         2,
         0,
         {"PIAL LEGRAND", "TRAMONTINA", "SIL", "COBRECOM", "STECK"},
         {"INTERRUPTOR SIMPLES", "TOMADA 2P+T", "DISJUNTOR", "CABO FLEXIVEL", "FITA ISOLANTE", "PLUG MACHO",
          "EXTENSAO ELETRICA", "CONDUITE CORRUGADO"},
         {"10A", "20A", "2,5MM", "4MM", "BRANCO", "CINZA", "3 M", "5 M"}},
        {"HIDRAULICA",
         "39172300",
         "UN",
         false,
         1.5,
         90,
         2,
         0,
         {"TIGRE", "AMANCO", "KRONA", "DOCOL", "FORTLEV"},
         {"TUBO SOLDAVEL", "JOELHO 90", "LUVA SOLDAVEL", "REGISTRO DE GAVETA", "TORNEIRA DE PIA",
          "SIFAO SANFONADO", "CAIXA D AGUA", "VALVULA DE DESCARGA", "ENGATE FLEXIVEL"},
         {"20MM", "25MM", "32MM", "1/2 POL", "3/4 POL", "CROMADO", "500 L", "40 CM"}},
        {"TINTAS E ACESSORIOS",
         "32091010",
         "UN",
         true,
         6,
         420,
         3,
         0,
         {"SUVINIL", "CORAL", "SHERWIN-WILLIAMS", "LUKSCOLOR", "ATLAS"},
         {"TINTA ACRILICA FOSCA", "TINTA ACRILICA SEMIBRILHO", "ESMALTE SINTETICO", "MASSA CORRIDA",
          "SELADOR", "ROLO DE LA", "TRINCHA", "LIXA DE PAREDE", "THINNER"},
         {"BRANCO 18L", "BRANCO 3,6L", "GELO 18L", "PALHA 3,6L", "900ML", "23CM", "2 POL", "GRAO 120"}},
        {"MATERIAL BASICO",
         "25232910",
         "SC",
         true,
         4,
         45,
         1,
         0,
         {"VOTORANTIM", "CAUE", "QUARTZOLIT", "HOLCIM", "CIMPOR"},
         {"CIMENTO CP II", "ARGAMASSA AC-I", "ARGAMASSA AC-III", "REJUNTE FLEXIVEL", "CAL HIDRATADA",
          "IMPERMEABILIZANTE"},
         {"50 KG", "20 KG", "5 KG", "1 KG", "CINZA", "BRANCO"}},
        {"PISOS E REVESTIMENTOS",
         "69072300",
         "M2",
         false,
         18,
         120,
         2,
         0,
         {"PORTOBELLO", "ELIANE", "CECRISA", "BIANCOGRES", "INCEFRA"},
         {"PORCELANATO POLIDO", "PISO CERAMICO", "REVESTIMENTO PAREDE", "PORCELANATO ACETINADO", "RODAPE"},
         {"60X60", "45X45", "32X57", "80X80", "BEGE", "CINZA", "MADEIRA"}},
        {"ILUMINACAO",
         "85395000",
         "UN",
         false,
         3,
         150,
         2,
         2,
         {"PHILIPS", "OSRAM", "ELGIN", "AVANT", "TASCHIBRA"},
         {"LAMPADA LED BULBO", "LAMPADA LED TUBULAR", "PLAFON LED", "REFLETOR LED", "LUMINARIA DE EMBUTIR",
          "FITA LED"},
         {"9W", "12W", "18W", "30W", "50W", "BRANCO FRIO", "BRANCO QUENTE"}},
        {"UTILIDADES DOMESTICAS",
         "73239400",
         "UN",
         false,
         4,
         260,
         3,
         0,
         {"TRAMONTINA", "ROCHEDO", "PANELUX", "SANREMO", "OU"},
         {"PANELA DE PRESSAO", "FRIGIDEIRA ANTIADERENTE", "JOGO DE TALHERES", "ESCORREDOR DE LOUCA",
          "POTE HERMETICO", "JOGO DE COPOS", "GARRAFA TERMICA", "TABUA DE CORTE"},
         {"4,5 L", "24CM", "26CM", "24 PECAS", "1 L", "6 PECAS", "INOX", "VERMELHO"}},
        {"LIMPEZA",
         "34022000",
         "UN",
         true,
         1.2,
         40,
         1,
         0,
         {"YPE", "OMO", "VEJA", "BOMBRIL", "SCOTT-BRITE"},
         {"DETERGENTE LIQUIDO", "SABAO EM PO", "DESINFETANTE", "AGUA SANITARIA", "ESPONJA MULTIUSO",
          "LIMPADOR MULTIUSO", "VASSOURA", "RODO"},
         {"500ML", "1 KG", "2 L", "5 L", "PACOTE C/ 4", "LAVANDA", "40CM", "60CM"}},
        {"JARDINAGEM",
         "82019000",
         "UN",
         false,
         3,
         350,
         3,
         0,
         {"TRAMONTINA", "TRAPP", "GARDENA", "NUTRIPLAN", "VONDER"},
         {"MANGUEIRA DE JARDIM", "ESGUICHO", "PA DE BICO", "ENXADA", "CORTADOR DE GRAMA", "ADUBO NPK",
          "TERRA VEGETAL", "REGADOR"},
         {"15 M", "30 M", "1800W", "1 KG", "25 KG", "5 L", "COM CABO", "PLASTICO"}},
        {"FERRAGENS",
         "73181500",
         "UN",
         false,
         0.1,
         80,
         2,
         0,
         {"CISER", "PAPAIZ", "PADO", "ALIANCA", "STAM"},
         {"PARAFUSO SEXTAVADO", "BUCHA DE NYLON", "FECHADURA EXTERNA", "CADEADO", "DOBRADICA",
          "PREGO COM CABECA", "ARRUELA LISA", "PUXADOR"},
         {"6MM", "8MM", "10MM", "25MM", "40MM", "CROMADO", "LATONADO", "CAIXA C/ 100"}},
        {"AUTOMOTIVO",
         "27101932",
         "UN",
         true,
         6,
         220,
         2,
         0,
         {"LUBRAX", "MOBIL", "CASTROL", "BOSCH", "TIRRENO"},
         {"OLEO DE MOTOR", "FLUIDO DE FREIO", "ADITIVO RADIADOR", "PALHETA LIMPADOR", "CERA AUTOMOTIVA",
          "SHAMPOO AUTOMOTIVO"},
         {"1 L", "500ML", "SINTETICO", "SEMISSINTETICO", "20 POL", "22 POL"}},
        {"EPI",
         "65061000",
         "UN",
         false,
         2,
         90,
         2,
         0,
         {"3M", "KALIPSO", "DANNY", "PLASTCOR", "VOLK"},
         {"LUVA DE PROTECAO", "OCULOS DE SEGURANCA", "PROTETOR AURICULAR", "CAPACETE", "MASCARA PFF2",
          "BOTINA"},
         {"P", "M", "G", "INCOLOR", "BRANCO", "N 40", "N 42"}},
        {"MADEIRAS",
         "44071000",
         "PC",
         false,
         12,
         140,
         1,
         0,
         {"MADEIRAO", "DURATEX", "EUCATEX", "BERNECK"},
         {"CAIBRO", "RIPA", "TABUA DE PINUS", "COMPENSADO", "CHAPA MDF", "SARRAFO"},
         {"3 M", "2,20 M", "15MM", "18MM", "30CM", "PINUS"}},
        {"PEQUENOS ELETROS",
         "85094050",
         "UN",
         false,
         45,
         480,
         2,
         1,
         {"MONDIAL", "BRITANIA", "ARNO", "PHILCO", "ELECTROLUX"},
         {"LIQUIDIFICADOR", "VENTILADOR DE MESA", "CHUVEIRO ELETRICO", "FERRO DE PASSAR", "AQUECEDOR",
          "ASPIRADOR DE PO", "CAFETEIRA ELETRICA"},
         {"127V", "220V", "40CM", "5500W", "1000W", "PRETO", "BRANCO"}},
        {"BEBIDAS",
         "22021000",
         "UN",
         true,
         1.5,
         25,
         0,
         0,
         {"COCA-COLA", "GUARANA ANTARCTICA", "CRYSTAL", "DEL VALLE", "MONSTER"},
         {"REFRIGERANTE", "AGUA MINERAL", "SUCO", "ENERGETICO"},
         {"350ML", "600ML", "1 L", "2 L", "500ML", "SEM GAS"}},
        {"COLCHOES E CAMA",
         "94042100",
         "UN",
         false,
         25,
         600,
         3,
         0,
         {"ORTOBOM", "CASTOR", "SANTISTA", "TEKA", "BUDDEMEYER"},
         {"TRAVESSEIRO", "JOGO DE LENCOL", "EDREDOM", "TOALHA DE BANHO", "COLCHAO DE ESPUMA"},
         {"SOLTEIRO", "CASAL", "QUEEN", "50X70", "BRANCO", "AZUL"}},
    };
    return g;
}

// Each city carries the name, state, CEP prefix and area code that clients() writes. The SP cities
// come first, because clients() splits the list at citiesInState(). Suppliers refer to cities by
// index, so reordering changes their addresses.
const std::vector<City> &cities() {
    static const std::vector<City> c = {
        {"CAMPINAS", "SP", "13010", "19"},       {"SUMARE", "SP", "13170", "19"},
        {"HORTOLANDIA", "SP", "13183", "19"},    {"VALINHOS", "SP", "13270", "19"},
        {"PAULINIA", "SP", "13140", "19"},       {"INDAIATUBA", "SP", "13330", "19"},
        {"AMERICANA", "SP", "13465", "19"},      {"JUNDIAI", "SP", "13201", "11"},
        {"SAO PAULO", "SP", "01310", "11"},      {"PIRACICABA", "SP", "13400", "19"},
        {"BELO HORIZONTE", "MG", "30130", "31"}, {"POUSO ALEGRE", "MG", "37550", "35"},
        {"RIO DE JANEIRO", "RJ", "20040", "21"}, {"CURITIBA", "PR", "80010", "41"},
        {"LONDRINA", "PR", "86010", "43"},       {"JOINVILLE", "SC", "89201", "47"},
        {"GOIANIA", "GO", "74003", "62"},        {"SALVADOR", "BA", "40020", "71"},
    };
    return c;
}

// This must equal the number of leading SP entries in cities(). clients() draws in-state cities
// from indexes 0 to 9 and out-of-state cities from 10 to the end, so a wrong count mislabels
// clients.
int citiesInState() {
    return 10;
}

// clients() draws from these lists with r.pick, so changing a list's length or order changes every
// client generated for a seed. Names are upper case without accents, like the rest of the demo
// data.
const std::vector<const char *> &maleNames() {
    static const std::vector<const char *> v = {
        "JOSE",    "JOAO",    "ANTONIO", "FRANCISCO", "CARLOS",  "PAULO",  "PEDRO",   "LUCAS",  "LUIZ",
        "MARCOS",  "GABRIEL", "RAFAEL",  "DANIEL",    "MARCELO", "BRUNO",  "EDUARDO", "FELIPE", "RODRIGO",
        "GUSTAVO", "THIAGO",  "ANDRE",   "FERNANDO",  "SERGIO",  "MATEUS", "VINICIUS"};
    return v;
}

const std::vector<const char *> &femaleNames() {
    static const std::vector<const char *> v = {"MARIA",    "ANA",     "FRANCISCA", "ANTONIA",   "ADRIANA",
                                                "JULIANA",  "MARCIA",  "FERNANDA",  "PATRICIA",  "ALINE",
                                                "SANDRA",   "CAMILA",  "AMANDA",    "BRUNA",     "JESSICA",
                                                "LETICIA",  "JULIA",   "LUCIANA",   "VANESSA",   "MARIANA",
                                                "GABRIELA", "BEATRIZ", "RENATA",    "CRISTIANE", "SIMONE"};
    return v;
}

// A client's surname is drawn from here twice: once as the family name shared across the row, and
// once as a middle name.
const std::vector<const char *> &surnames() {
    static const std::vector<const char *> v = {
        "SILVA",     "SANTOS",    "OLIVEIRA", "SOUZA",   "RODRIGUES", "FERREIRA", "ALVES",      "PEREIRA",
        "LIMA",      "GOMES",     "COSTA",    "RIBEIRO", "MARTINS",   "CARVALHO", "ALMEIDA",    "LOPES",
        "SOARES",    "FERNANDES", "VIEIRA",   "BARBOSA", "ROCHA",     "DIAS",     "NASCIMENTO", "ANDRADE",
        "MOREIRA",   "NUNES",     "MARQUES",  "MACHADO", "MENDES",    "FREITAS",  "CARDOSO",    "RAMOS",
        "GONCALVES", "SANTANA",   "TEIXEIRA", "MOURA"};
    return v;
}

const std::vector<const char *> &streets() {
    static const std::vector<const char *> v = {
        "RUA DAS FLORES",       "AV. BRASIL",           "RUA SETE DE SETEMBRO", "RUA BARAO DE JAGUARA",
        "AV. JOHN BOYD DUNLOP", "RUA DR. QUIRINO",      "RUA TIRADENTES",       "AV. DAS AMOREIRAS",
        "RUA DOS IPES",         "RUA SAO PAULO",        "AV. ANDRADE NEVES",    "RUA DOM PEDRO II",
        "RUA DAS PALMEIRAS",    "AV. NOSSA SENHORA",    "RUA SANTA CATARINA",   "RUA JOSE BONIFACIO",
        "AV. PRINCESA D OESTE", "RUA MARECHAL DEODORO", "RUA DOS BANDEIRANTES", "RUA RIO GRANDE DO SUL"};
    return v;
}

const std::vector<const char *> &districts() {
    static const std::vector<const char *> v = {
        "CENTRO",          "JARDIM PROENCA", "VILA INDUSTRIAL",   "CAMBUI",
        "TAQUARAL",        "JARDIM AURELIA", "PARQUE ITALIA",     "VILA NOVA",
        "JARDIM DO LAGO",  "NOVA CAMPINAS",  "JARDIM FLAMBOYANT", "VILA TEIXEIRA",
        "JARDIM CHAPADAO", "SOUSAS",         "BARAO GERALDO"};
    return v;
}

// These are stored in profissao as written, in lower case. Companies instead get their kind in
// lower case.
const std::vector<const char *> &professions() {
    static const std::vector<const char *> v = {
        "pedreiro",   "eletricista", "encanador",    "pintor",     "engenheiro civil", "arquiteta",
        "professora", "comerciante", "motorista",    "aposentado", "marceneiro",       "mestre de obras",
        "enfermeira", "advogado",    "dona de casa", "jardineiro", "serralheiro",      "autonomo"};
    return v;
}

// clients() uses only the first six letters of a kind, in lower case, for web and e-mail
// addresses. "INSTALACOES ELETRICAS" gives "instal" and "ESCOLA" is used whole.
const std::vector<const char *> &companyKinds() {
    static const std::vector<const char *> v = {"CONSTRUTORA",
                                                "REFORMAS",
                                                "INSTALACOES ELETRICAS",
                                                "ENGENHARIA",
                                                "CONDOMINIO EDIFICIO",
                                                "MARCENARIA",
                                                "IMOBILIARIA",
                                                "PINTURAS",
                                                "HIDRAULICA",
                                                "SERRALHERIA",
                                                "PADARIA",
                                                "RESTAURANTE",
                                                "ESCOLA",
                                                "CLINICA",
                                                "TRANSPORTADORA"};
    return v;
}

// Each entry holds a legal name, a fantasy name and an index into cities(). The index must stay
// below the 18 cities; 8 is SAO PAULO and 15 is JOINVILLE. Suppliers whose city is outside SP are
// recorded as out of state.
const std::vector<Supplier> &suppliers() {
    static const std::vector<Supplier> v = {
        {"DISTRIBUIDORA PAULISTA DE FERRAGENS LTDA", "DPF FERRAGENS", 8},
        {"TIGRE MATERIAIS E SOLUCOES PARA CONSTRUCAO", "TIGRE", 15},
        {"TRAMONTINA SUDESTE S/A", "TRAMONTINA", 0},
        {"ATACADAO DAS TINTAS CAMPINAS LTDA", "ATACADAO DAS TINTAS", 0},
        {"ELETRO MINAS DISTRIBUIDORA LTDA", "ELETROMINAS", 10},
        {"VOTORANTIM CIMENTOS S/A", "VOTORANTIM", 8},
        {"PORTOBELLO S/A", "PORTOBELLO", 15},
        {"COMERCIAL SUL DE MADEIRAS LTDA", "SUL MADEIRAS", 13},
        {"BOSCH FERRAMENTAS ELETRICAS LTDA", "BOSCH", 0},
        {"YPE QUIMICA AMPARO LTDA", "YPE", 9},
        {"RIO DISTRIBUIDORA DE BEBIDAS LTDA", "RIO BEBIDAS", 12},
        {"GOIAS UTILIDADES DO LAR LTDA", "GOIAS UTILIDADES", 16},
        {"FIXADORES CISER IND E COM LTDA", "CISER", 15},
        {"ILUMINAR COMERCIO DE LAMPADAS LTDA", "ILUMINAR", 7},
        {"PARANA EPI DISTRIBUIDORA LTDA", "PARANA EPI", 14},
    };
    return v;
}

// Services are numbered 1 to 9 in list order.
const std::vector<Service> &services() {
    static const std::vector<Service> v = {{1, "INSTALACAO DE CHUVEIRO", "UN", 60},
                                           {2, "MONTAGEM DE MOVEIS", "HR", 45},
                                           {3, "CORTE DE VIDRO", "M2", 25},
                                           {4, "ENTREGA A DOMICILIO", "UN", 30},
                                           {5, "MISTURA DE TINTA (SISTEMA TINTOMETRICO)", "UN", 8},
                                           {6, "COPIA DE CHAVE", "UN", 10},
                                           {7, "INSTALACAO ELETRICA", "HR", 80},
                                           {8, "AFIACAO DE FERRAMENTAS", "UN", 15},
                                           {9, "CORTE DE MADEIRA SOB MEDIDA", "UN", 5}};
    return v;
}

// This is the GTIN modulo-10 check. Weights alternate 3, 1 from the right, so the same routine
// serves data of any length, such as the 12-digit barcodes and badges. The input must be digits
// only. The outer % 10 turns a sum that is already a multiple of 10 into a check of 0 rather than
// 10. Example: "200042000000" sums to 12, so the check is '8'.
char gtinCheckDigit(const std::string &digits) {
    int sum = 0;
    const size_t n = digits.size();
    // Weights 3, 1, 3... from the rightmost data digit.
    for (size_t i = 0; i < n; ++i)
        sum += (digits[n - 1 - i] - '0') * (i % 2 == 0 ? 3 : 1);
    return char('0' + (10 - sum % 10) % 10);
}

namespace {
// Weights start at firstWeight and fall by one per digit. With wrapAt9 set, weight 2 is followed
// by 9, which lets long CNPJ strings keep positive weights. A remainder of 0 or 1 gives 0;
// otherwise the result is 11 minus the remainder. Example: "111111111" with weights 10 to 2 sums
// to 54, and 54 % 11 = 10 gives 1.
int mod11(const std::string &d, int firstWeight, bool wrapAt9) {
    int sum = 0, w = firstWeight;
    for (char c : d) {
        sum += (c - '0') * w;
        w = (wrapAt9 && w == 2) ? 9 : w - 1;
    }
    const int r = sum % 11;
    return r < 2 ? 0 : 11 - r;
}
} // namespace

// The first check weighs the 9 random digits 10 to 2, and the second weighs all 10 digits 11 to 2.
// The result is formatted as 000.000.000-00.
std::string cpf(Rng &rng) {
    std::string d = rng.digits(9);
    d += char('0' + mod11(d, 10, false));
    d += char('0' + mod11(d, 11, false));
    return d.substr(0, 3) + "." + d.substr(3, 3) + "." + d.substr(6, 3) + "-" + d.substr(9, 2);
}

// Eight random digits are followed by the branch padded to four digits (branch 1 gives "0001").
// Two wrapped modulo-11 checks follow: weights 5 down to 2 and then 9 down to 2 over 12 digits,
// then weights starting from 6 over 13. The result is formatted as 00.000.000/0000-00.
std::string cnpj(Rng &rng, int branch) {
    std::string d = rng.digits(8) + formatted("%04lld", branch);
    d += char('0' + mod11(d, 5, true));
    d += char('0' + mod11(d, 6, true));
    return d.substr(0, 2) + "." + d.substr(2, 3) + "." + d.substr(5, 3) + "/" + d.substr(8, 4) + "-" +
           d.substr(12, 2);
}

// The pattern must take exactly one long long, such as "%05lld". Output beyond 63 characters is
// cut off by snprintf.
std::string formatted(const char *pattern, long long v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, pattern, v);
    return buf;
}

} // namespace demo
