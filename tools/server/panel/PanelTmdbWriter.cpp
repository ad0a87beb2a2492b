/*
 * Builds two JSON answers from catalogue lookups: the cast of one movie and the movie credits of
 * one person. Both methods return before writing anything when the id is unknown, so a caller gets
 * either a whole document or none. The "id" of a cast entry is the kind of key the second method
 * takes, which lets a client go from a movie to its people.
 */
#include "server/panel/PanelTmdbWriter.h"

#include "server/common/JsonWriter.h"
#include "server/panel/PanelText.h"

std::optional<std::string> PanelTmdbWriter::movieCredits(std::int64_t tmdbId) const {
  const PanelCatalog::Movie* m = m_catalog.movieOfTmdb(tmdbId);
  if (!m) return std::nullopt;
  const std::vector<PanelCatalog::CastMember> cast = m_catalog.castOf(*m);
  JsonWriter w;
  w.beginObject().field("id", tmdbId).key("cast").beginArray();
  for (std::size_t k = 0; k < cast.size(); ++k) {
    const PanelCatalog::CastMember& person = cast[k];
    w.beginObject()
        .field("adult", false)
        .field("gender", person.gender)
        .field("id", person.personId)
        .field("known_for_department", "Acting")
        .field("name", person.name)
        .field("popularity", person.popularity)
        .key("profile_path");
    // The key is already written, so one of these branches must supply its value.
    if (person.hasPhoto) {
      w.value("/cast_" + std::to_string(person.personId) + ".png");
    } else {
      w.null();
    }
    // For the first person cast_id is 1 and order is 0. The credit_id has the same movie-person
    // form in personCredits, so the two answers agree on it.
    w.field("cast_id", static_cast<int>(k) + 1)
        .field("character", person.character)
        .field("credit_id", std::to_string(tmdbId) + "-" + std::to_string(person.personId))
        .field("order", static_cast<int>(k))
        .endObject();
  }
  w.endArray().key("crew").beginArray().endArray().endObject();
  return w.take();
}

std::optional<std::string> PanelTmdbWriter::personCredits(std::int64_t personId) const {
  if (!m_catalog.hasPerson(personId)) return std::nullopt;
  JsonWriter w;
  w.beginObject().field("id", personId).key("cast").beginArray();
  for (const PanelCatalog::Credit& credit : m_catalog.creditsOf(personId)) {
    const PanelCatalog::Movie& m = *credit.movie;
    w.beginObject()
        .field("adult", false)
        .field("id", m.tmdb)
        .field("title", m.name)
        .field("original_title", m.name)
        .field("poster_path", "/poster_" + std::to_string(m.tmdb) + ".png")
        .field("overview", "\"" + m.name + "\", a generated movie of the demo panel.")
        .field("release_date", std::to_string(m.year) + "-05-01")
        .field("key", m.trailer)
        .key("vote_average");
    // 80 tenths go out as 8 and 73 as 7.3; raw keeps the latter a number instead of a quoted
    // string.
    if (m.ratingTenths % 10 == 0) {
      w.value(static_cast<std::int64_t>(m.ratingTenths / 10));  // TMDB sends whole numbers as integers
    } else {
      w.raw(paneltext::ratingText(m.ratingTenths));
    }
    w.field("vote_count", credit.voteCount)
        .field("character", "Themselves")
        .field("credit_id", std::to_string(m.tmdb) + "-" + std::to_string(personId))
        .endObject();
  }
  w.endArray().key("crew").beginArray().endArray().endObject();
  return w.take();
}
