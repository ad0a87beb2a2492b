#include "app/AppServices.h"

#include "repositories/ContentRepository.h"
#include "repositories/DataEncodeRepository.h"
#include "repositories/PlayerRepository.h"
#include "repositories/PlaylistRepository.h"
#include "repositories/StorageRepository.h"
#include "repositories/UtilRepository.h"
#include "repositories/XmltvGuideService.h"

AppServices::AppServices()
    : m_storage(std::make_unique<StorageRepository>()),
      m_util(std::make_unique<UtilRepository>(*m_storage)),
      m_encode(std::make_unique<DataEncodeRepository>()),
      m_playlists(std::make_unique<PlaylistRepository>(*m_storage, *m_util, *m_encode)),
      m_player(std::make_unique<PlayerRepository>(*m_util, *m_storage)),
      m_contents(std::make_unique<ContentRepository>(*m_storage)),
      // The XMLTV guide of the selected M3U playlist, loaded with its catalogue and read by the pages.
      m_guides(std::make_unique<XmltvGuideService>(*m_storage)) {
  m_services = Services{m_storage.get(), m_util.get(),     m_encode.get(), m_playlists.get(),
                        m_player.get(),  m_contents.get(), m_guides.get()};
}

// The members go in reverse order of their making: a service goes before those it holds on to.
AppServices::~AppServices() = default;
