// The book object's view of its storage: a game-library file of cells under a row key and a
// column title, with the book's info block (title, copyright, format tag).
#pragma once

#include <cstdint>
#include <string>

namespace library {

class ivxxcgl {
public:
    virtual ~ivxxcgl() = default;
    virtual std::string Get_CGLFormat() const = 0;
    virtual void Let_CGLFormat(const std::string& szFormat) = 0;
    virtual std::string Get_BookTitle() const = 0;
    virtual void Let_BookTitle(const std::string& szBookTitle) = 0;
    virtual std::string Get_Copyright() const = 0;
    virtual void Let_Copyright(const std::string& szCopyright) = 0;
    virtual int32_t AddColumn(const std::string& szColumnName) = 0;
    virtual void CloseCGL() = 0;
    virtual bool Get_Compress() const = 0;
    virtual void Let_Compress(bool bCompress) = 0;
    virtual int32_t CreateCGL(const std::string& szCGLName, const std::string& szPassword) = 0;
    virtual std::string Get_DataString() = 0;
    virtual void Let_DataString(const std::string& szDataString) = 0;
    virtual std::string Get_MsrString() = 0;
    virtual void Let_MsrString(const std::string& szMsrString) = 0;
    virtual int32_t OpenCGL(const std::string& szCGLName, const std::string& szPassword,
                            bool bReadOnly) = 0;
    virtual std::string Get_Row() const = 0;
    virtual void Let_Row(const std::string& szRow) = 0;
    virtual std::string Get_Col() const = 0;
    virtual void Let_Col(const std::string& szCol) = 0;
};

} // namespace library
