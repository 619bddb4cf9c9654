#include "linsys/matrix.h"

#include "linsys/paper.h"
#include "linsys/words.h"
#include "platform/cp437.h"
#include "platform/crt.h"

namespace linsys {
namespace {

void blanks(int count) {
    for (int i = 0; i < count; ++i) crt::Write(" ");
}

// The fixed examples' layout: each entry with two decimals in a field of five that widens for a
// longer one, shifting the rest of its line.
void rows_as_fixed(const TMATRIX& A, const TVEKTOR& b, Integer n) {
    // The runs put "=b-vektor" above the "=" of the rows, which stands in column 6n + 6.
    blanks(n >= 1 ? 3 * n - 1 : 1);
    crt::Write(words::matrix_heading);
    blanks(n >= 1 ? 3 * n - 2 : 1);
    crt::Write(words::vector_heading);
    crt::WriteLn();
    for (Integer i = 1; i <= n; ++i) {
        crt::WriteInt(i, 3);
        crt::Write(": ");
        for (Integer j = 1; j <= n; ++j) {
            crt::WriteReal(A[i][j], 5, 2);
            crt::Write(" ");
        }
        crt::Write("= ");
        crt::WriteReal(b[i], 5, 2);
        crt::WriteLn();
    }
}

template <class Number>
std::vector<std::vector<std::string>> texts_of(const Matrix<Number>& A, const Vector<Number>& b, Integer n) {
    std::vector<std::vector<std::string>> rows(n);
    for (Integer i = 1; i <= n; ++i) {
        for (Integer j = 1; j <= n; ++j) rows[i - 1].push_back(number_text(A[i][j]));
        rows[i - 1].push_back(number_text(b[i]));
    }
    return rows;
}

}  // namespace

template <class Number>
void KIIR(const Matrix<Number>& A, const Vector<Number>& b, Integer n, cp437::Text title) {
    write_system(A, b, n, title);
    crt::ReadKey();
}

template <class Number>
void write_system(const Matrix<Number>& A, const Vector<Number>& b, Integer n, cp437::Text title) {
    print_noted_operations();
    crt::Write("**** ");
    crt::Write(title);
    crt::Write(" ****");
    crt::WriteLn();
    const std::vector<std::vector<std::string>> rows = texts_of(A, b, n);
    // Classic numbers keep their fields of five, as the fixed examples show them, where the rows
    // fit the screen; otherwise each column is as wide as its widest entry.
    const bool classic = paper.form == Form::classic;
    if constexpr (std::is_same_v<Number, Real>) {
        if (classic && fits_on_screen(rows, 5)) rows_as_fixed(A, b, n);
        else print_system(rows, classic ? 5 : 1);
    } else {
        print_system(rows, 1);
    }
}

template void KIIR(const TMATRIX&, const TVEKTOR&, Integer, cp437::Text);
template void KIIR(const Matrix<Fraction>&, const Vector<Fraction>&, Integer, cp437::Text);
template void write_system(const TMATRIX&, const TVEKTOR&, Integer, cp437::Text);
template void write_system(const Matrix<Fraction>&, const Vector<Fraction>&, Integer, cp437::Text);

}  // namespace linsys
