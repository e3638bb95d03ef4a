#pragma once
// Makes a private file logger the active one for the life of the object.
#include <string>

#include <qv/core/logger.h>

#include "test_folder.h"

class LogCapture {
public:
    LogCapture()
    {
        m_logger = qv::core::QVFileLogger::Create("C", m_folder.Path().c_str());
        m_previous = qv::core::QVLogger::SetActiveLogger(m_logger);
    }
    ~LogCapture()
    {
        qv::core::QVLogger::SetActiveLogger(m_previous);
        m_logger->Destroy();
    }
    std::string Text()
    {
        m_logger->Flush();
        std::string name;
        m_logger->GetLogFileName(name);
        return ReadWhole(name);
    }

private:
    TempFolder m_folder;
    qv::core::QVFileLogger* m_logger = nullptr;
    qv::core::QVLogger* m_previous = nullptr;
};
