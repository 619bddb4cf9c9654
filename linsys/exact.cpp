#include "linsys/exact.h"

namespace linsys {

Matrix<Fraction> exactly(const TMATRIX& A, Integer n) {
    Matrix<Fraction> exact{};
    for (Integer i = 1; i <= n; ++i)
        for (Integer j = 1; j <= n; ++j) exact[i][j] = exact_value(A[i][j]);
    return exact;
}

Vector<Fraction> exactly(const TVEKTOR& b, Integer n) {
    Vector<Fraction> exact{};
    for (Integer i = 1; i <= n; ++i) exact[i] = exact_value(b[i]);
    return exact;
}

// Row echelon form: column by column, a nonzero entry below the rows already pivoted is swapped
// up and clears the column beneath it. A column with none depends on the columns before it; the
// rows left without a pivot then hold 0 = b[i], which a nonzero b[i] contradicts.
Analysis analyse(Matrix<Fraction> A, Vector<Fraction> b, Integer n) {
    Analysis result{Integer(n + 1), Solutions::one};
    int rank = 0;
    for (int k = 1; k <= n; ++k) {
        int p = rank + 1;
        while (p <= n && A[p][k] == 0) ++p;
        if (p > n) {
            if (result.dependent_column == n + 1) result.dependent_column = k;
            continue;
        }
        ++rank;
        for (int j = k; j <= n; ++j) std::swap(A[rank][j], A[p][j]);
        std::swap(b[rank], b[p]);
        for (int i = rank + 1; i <= n; ++i) {
            if (A[i][k] == 0) continue;
            const Fraction m = A[i][k] / A[rank][k];
            for (int j = k; j <= n; ++j) A[i][j] -= m * A[rank][j];
            b[i] -= m * b[rank];
        }
    }
    if (rank == n) return result;
    result.solutions = Solutions::infinitely_many;
    for (int i = rank + 1; i <= n; ++i)
        if (b[i] != 0) result.solutions = Solutions::none;
    return result;
}

}  // namespace linsys
